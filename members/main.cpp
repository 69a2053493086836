// counted-string-members: the six special members of each class of a file,
// as the compiler has them. Its command line (kUsage), and its exit status:
// 0 when it prints the classes, 1 for a file that does not compile or
// defines no class, 2 for a command line it does not take or a file it
// cannot read.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <string>
#include <string_view>

#include "members.hpp"

namespace {

constexpr const char* kProgram = "counted-string-members";

constexpr const char* kUsage =
    "usage: counted-string-members [--json] FILE [-- COMPILER_ARGUMENTS...]\n"
    "Prints the six special members of each class, struct and union that FILE\n"
    "defines, in the order of the file (not those of the headers it includes; a\n"
    "class template as each specialization that FILE instantiates): default\n"
    "constructor, copy constructor, copy assignment, move constructor, move\n"
    "assignment and destructor. For each: its state (user-provided, defaulted,\n"
    "deleted, implicit, implicitly-deleted or not-declared); whether the class can\n"
    "be built, copied, moved, assigned or destroyed so from outside it (usable),\n"
    "and then without an exception (noexcept) and trivially (trivial); the line of\n"
    "its declaration; and why it is not declared or is implicitly deleted.\n"
    "  --json  the same as JSON, an object for each class\n"
    "  --help  this, on standard output\n"
    "The compiler's arguments are those after --, or else those of the\n"
    "compile_commands.json found in FILE's folder or a folder above it, if any.\n"
    "The library's include folder is added to them, and -std=c++17 unless they\n"
    "choose a standard.\n";

void say(const std::string& message) {
  std::fprintf(stderr, "%s: %s\n", kProgram, message.c_str());
}

// Writes `text` on standard output, or says why it could not.
bool written(const std::string& text) {
  if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size() || std::fflush(stdout) != 0) {
    say(std::string("cannot write standard output: ") + std::strerror(errno));
    return false;
  }
  return true;
}

// What the command line asks for.
struct Options {
  bool help = false;
  bool json = false;
  members::Request request;
};

// Reads the command line into `options`: what it holds that is wrong, or "".
std::string parsed(int argc, const char* const* argv, Options& options) {
  options.request.program = argc > 0 ? argv[0] : kProgram;
  for (int k = 1; k < argc && std::string_view(argv[k]) != "--"; ++k) {
    if (std::string_view(argv[k]) == "--help") {  // wherever it stands before --
      options.help = true;
      return "";
    }
  }
  bool named = false;
  int k = 1;
  for (; k < argc && std::string_view(argv[k]) != "--"; ++k) {
    const std::string_view arg = argv[k];
    if (arg == "--json") {
      options.json = true;
    } else if (arg.size() > 1 && arg.front() == '-') {
      return "what it does not take: '" + std::string(arg) + "'";
    } else if (named) {
      return "a second FILE, '" + std::string(arg) + "': it reads one file";
    } else {
      options.request.file = arg;
      named = true;
    }
  }
  if (k < argc) {
    options.request.given = true;
    options.request.arguments.assign(argv + k + 1, argv + argc);
  }
  return named ? "" : "no FILE";
}

// Reads the file's classes and prints them: the exit status.
int run(const Options& options) {
  const std::string& file = options.request.file;
  // A folder opens, and fails at its first read.
  std::FILE* const readable = std::fopen(file.c_str(), "rb");
  const bool read =
      readable != nullptr && (std::fgetc(readable) != EOF || std::ferror(readable) == 0);
  const int error = errno;
  if (readable != nullptr) {
    std::fclose(readable);
  }
  if (!read) {
    say("cannot read " + file + ": " + std::strerror(error));
    std::fputs(kUsage, stderr);
    return 2;
  }
  const members::Reading reading = members::readClasses(options.request);
  if (!reading.error.empty()) {
    std::fprintf(stderr, "%s\n", reading.error.c_str());
    return EXIT_FAILURE;
  }
  if (reading.classes.empty()) {
    say(file +
        " defines no class, struct or union of its own: it lists those that the file defines, "
        "with a name, a template as the specializations that the file instantiates, and not "
        "the classes of the headers it includes");
    return EXIT_FAILURE;
  }
  const std::string output =
      options.json ? members::jsonOf(reading.classes) : members::textOf(reading.classes);
  return written(output) ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  const std::string wrong = parsed(argc, argv, options);
  if (options.help) {
    return written(kUsage) ? EXIT_SUCCESS : EXIT_FAILURE;
  }
  if (!wrong.empty()) {
    say("its command line holds " + wrong);
    std::fputs(kUsage, stderr);
    return 2;
  }
  try {
    return run(options);
  } catch (const std::exception& failure) {
    say(failure.what());
    return EXIT_FAILURE;
  }
}
