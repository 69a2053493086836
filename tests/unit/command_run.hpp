// A command of the timeline's programs run in the test's own process, as
// its main runs it, with its input and its output in temporary files.
#ifndef COUNTED_STRING_TESTS_COMMAND_RUN_HPP
#define COUNTED_STRING_TESTS_COMMAND_RUN_HPP

#include <cstdio>
#include <string>
#include <vector>

namespace command_run {

// What a command ended with and wrote.
struct Ran {
  int status;
  std::string out;
  std::string err;
};

// All that `file` holds.
inline std::string contents(std::FILE* file) {
  std::rewind(file);
  std::string text;
  char buffer[4096];
  std::size_t got = 0;
  while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) {
    text.append(buffer, got);
  }
  return text;
}

// A temporary file that holds `text`, read from its start.
inline std::FILE* input(const std::string& text) {
  std::FILE* const file = std::tmpfile();
  std::fwrite(text.data(), 1, text.size(), file);
  std::rewind(file);
  return file;
}

// Runs `command` (runCommand, runProfile) as `program` with `args`, reading
// `in` and writing `out`, or a file of its own whose text it returns.
template <typename Command>
Ran run(Command command, const char* program, std::vector<const char*> args, std::FILE* in,
        std::FILE* out = nullptr) {
  args.insert(args.begin(), program);
  std::FILE* const kept = std::tmpfile();
  std::FILE* const err = std::tmpfile();
  const int status =
      command(static_cast<int>(args.size()), args.data(), in, out != nullptr ? out : kept, err);
  Ran ran{status, contents(kept), contents(err)};
  std::fclose(kept);
  std::fclose(err);
  return ran;
}

}  // namespace command_run

#endif  // COUNTED_STRING_TESTS_COMMAND_RUN_HPP
