#include "command.hpp"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <string>
#include <string_view>

#include "picture.hpp"
#include "trace.hpp"

namespace timeline {
namespace {

constexpr const char* kProgram = "counted-string-timeline";

// All of `file`, or false with errno set where it cannot be read.
bool readAll(std::FILE* file, std::string& text) {
  char buffer[1 << 16];
  std::size_t got = 0;
  while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) {
    text.append(buffer, got);
  }
  return std::ferror(file) == 0;
}

void say(std::FILE* err, const std::string& message) {
  std::fprintf(err, "%s: %s\n", kProgram, message.c_str());
}

}  // namespace

int runCommand(int argc, const char* const* argv, std::FILE* in, std::FILE* out, std::FILE* err) {
  bool text = false;
  const char* title = nullptr;
  const char* sourceFile = nullptr;
  const char* folder = nullptr;
  bool understood = true;
  for (int k = 1; k < argc && understood; ++k) {
    const std::string_view arg = argv[k];
    if (arg == "--text" && !text && title == nullptr) {
      text = true;
    } else if (arg == "--page" && k + 2 < argc && !text && title == nullptr) {
      title = argv[++k];
      sourceFile = argv[++k];
    } else if (arg == "--source" && k + 1 < argc && folder == nullptr) {
      folder = argv[++k];
    } else {
      understood = false;
    }
  }
  if (!understood) {
    std::fprintf(err,
                 "usage: %s [--text] [--source FOLDER]\n"
                 "       %s --page TITLE SOURCE [--source FOLDER]\n",
                 kProgram, kProgram);
    return 2;
  }
  const bool page = title != nullptr;
  const Sources sources = folder != nullptr ? Sources(folder) : Sources();
  std::string source;
  if (page) {
    std::FILE* const file = std::fopen(sourceFile, "rb");
    const bool whole = file != nullptr && readAll(file, source);
    const int error = errno;
    if (file != nullptr) {
      std::fclose(file);
    }
    if (!whole) {
      say(err, std::string("cannot read ") + sourceFile + ": " + std::strerror(error));
      return EXIT_FAILURE;
    }
  }
  std::string trace;
  if (!readAll(in, trace)) {
    say(err, std::string("cannot read the trace on standard input: ") + std::strerror(errno));
    return EXIT_FAILURE;
  }
  std::string picture;
  try {
    const Run run = read(trace);
    picture = text ? textOf(run) : page ? pageOf(run, title, source, sources) : svgOf(run, sources);
  } catch (const std::exception& failure) {
    say(err, failure.what());
    return EXIT_FAILURE;
  }
  if (std::fwrite(picture.data(), 1, picture.size(), out) != picture.size() ||
      std::fflush(out) != 0) {
    say(err, std::string("cannot write the picture on standard output: ") + std::strerror(errno));
    return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}

}  // namespace timeline
