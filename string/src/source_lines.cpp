#include "source_lines.hpp"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>

#if COUNTED_STRING_HAS_BACKTRACE
#include <backtrace.h>
#include <dlfcn.h>
#include <unistd.h>
#include <cerrno>  // program_invocation_name

#include <algorithm>
#include <array>
#include <cstdint>
#include <mutex>
#include <new>
#include <streambuf>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>
#endif

namespace counted::detail {
namespace {

constexpr const char* kVariable = "COUNTED_STRING_SOURCE_LINES";

// What the variable asks: nothing, source lines, or source lines with no
// cache of the stacks already seen (for measuring what the cache saves).
enum class Asked { kNothing, kLines, kUncached, kUnknown };

Asked asked() {
  const char* const value = std::getenv(kVariable);
  if (value == nullptr || *value == '\0' || std::strcmp(value, "0") == 0) {
    return Asked::kNothing;
  }
  if (std::strcmp(value, "1") == 0) {
    return Asked::kLines;
  }
  return std::strcmp(value, "uncached") == 0 ? Asked::kUncached : Asked::kUnknown;
}

#if COUNTED_STRING_HAS_BACKTRACE

bool startsWith(std::string_view text, std::string_view start) {
  return text.substr(0, start.size()) == start;
}

// A function of the types' own, whose lines are the trace lines: a member of
// String or MovableString, or the free swap, by its mangled or its plain name.
bool ofTheTypes(std::string_view function) {
  constexpr std::array<std::string_view, 8> kStarts = {
      "_ZN7counted6String",          "_ZNK7counted6String", "_ZN7counted13MovableString",
      "_ZNK7counted13MovableString", "_ZN7counted4swap",    "counted::String::",
      "counted::MovableString::",    "counted::swap"};
  return std::any_of(kStarts.begin(), kStarts.end(),
                     [&](std::string_view start) { return startsWith(function, start); });
}

// Any function of the library's, the types' and their helpers alike.
bool ofTheLibrary(std::string_view function) {
  return startsWith(function, "_ZN7counted") || startsWith(function, "_ZNK7counted") ||
         startsWith(function, "counted::");
}

// A function of the implementation's, by its mangled or its plain name: the
// standard library's (std::, and libstdc++'s __gnu_cxx::), the C++ runtime's,
// and any whose name the language reserves for it (a leading "__", or "_" and
// a capital, as the C library's own functions are named).
bool ofTheImplementation(std::string_view function) {
  constexpr std::array<std::string_view, 9> kStarts = {
      "_ZSt",  "_ZNSt",       "_ZNKSt",      "_ZN9__gnu_cxx", "_ZNK9__gnu_cxx", "_ZN10__cxxabiv1",
      "std::", "__gnu_cxx::", "__cxxabiv1::"};
  if (std::any_of(kStarts.begin(), kStarts.end(),
                  [&](std::string_view start) { return startsWith(function, start); })) {
    return true;
  }
  const bool mangled = startsWith(function, "_Z");
  return !mangled && function.size() > 1 && function[0] == '_' &&
         (function[1] == '_' || (function[1] >= 'A' && function[1] <= 'Z'));
}

// A file of the system's, not of the program's own sources: the standard
// library's and the system's headers, wherever a toolchain installed in the
// system keeps them.
bool systemFile(std::string_view file) {
  return startsWith(file, "/usr/") || startsWith(file, "/lib/");
}

// Code of a library of the system's, by the file it was loaded from.
bool inSystemLibrary(std::uintptr_t pc) {
  Dl_info info{};
  // NOLINTNEXTLINE(performance-no-int-to-ptr): an address of code, as dladdr takes it
  if (dladdr(reinterpret_cast<void*>(pc), &info) == 0 || info.dli_fname == nullptr) {
    return false;
  }
  const std::string_view object = info.dli_fname;
  return startsWith(object, "/lib") || startsWith(object, "/usr/lib");
}

// One frame of a stack, an inlined one among them.
struct Frame {
  std::string function;
  std::string file;
  int line = 0;
  bool system = false;  // in a library of the system's
};

// The program's file, whose debug information names its lines: the one that
// /proc/self/exe names, which libbacktrace reads by default (nullptr), but
// where that is the dynamic loader, which started the program as its
// argument, the program's own name.
const char* programFile() {
  std::array<char, 4096> exe{};
  const ssize_t size = readlink("/proc/self/exe", exe.data(), exe.size() - 1);
  const std::string_view path(exe.data(), size > 0 ? static_cast<std::size_t>(size) : 0);
  const std::string_view name = path.substr(path.rfind('/') + 1);
  return startsWith(name, "ld-linux") || startsWith(name, "ld.so") ? program_invocation_name
                                                                   : nullptr;
}

backtrace_state* state() {
  static backtrace_state* const made = backtrace_create_state(
      programFile(), 1, [](void*, const char*, int) {}, nullptr);
  return made;
}

// The frames of the code at `pc`, innermost first.
void framesAt(std::uintptr_t pc, std::vector<Frame>& frames) {
  const std::size_t first = frames.size();
  backtrace_pcinfo(
      state(), pc,
      [](void* data, std::uintptr_t, const char* file, int line, const char* function) {
        static_cast<std::vector<Frame>*>(data)->push_back(
            {function != nullptr ? function : "", file != nullptr ? file : "", line});
        return 0;
      },
      [](void*, const char*, int) {}, &frames);
  if (frames.size() == first) {
    frames.push_back({});
  }
  if (frames[first].function.empty()) {
    // No debug information: the symbol's name, where the symbol table has it.
    backtrace_syminfo(
        state(), pc,
        [](void* data, std::uintptr_t, const char* symbol, std::uintptr_t, std::uintptr_t) {
          if (symbol != nullptr) {
            *static_cast<std::string*>(data) = symbol;
          }
        },
        [](void*, const char*, int) {}, &frames[first].function);
  }
  const bool system = inSystemLibrary(pc);
  for (std::size_t k = first; k < frames.size(); ++k) {
    frames[k].system = system;
  }
}

// `file` relative to the current folder where it lies below it; a file that
// the debug information names relative to the compiler's folder, as it was
// given to the compiler, is named so, without a leading "./".
std::string relative(const std::string& file) {
  if (startsWith(file, "./")) {
    return file.substr(2);
  }
  std::array<char, 4096> folder{};
  if (getcwd(folder.data(), folder.size()) != nullptr) {
    const std::string prefix = std::string(folder.data()) + "/";
    if (startsWith(file, prefix)) {
      return file.substr(prefix.size());
    }
  }
  return file;
}

// " @ FILE:LINE" for the stack `pcs` of a trace line: the first frame of the
// program's own sources outside the types' code that wrote it; "" for a
// stack that holds none of the types' functions (the program's own output)
// or no such frame (no debug information, a stripped program).
std::string placeOf(const std::vector<std::uintptr_t>& pcs) {
  std::vector<Frame> frames;
  for (const std::uintptr_t pc : pcs) {
    framesAt(pc, frames);
  }
  std::size_t outermost = frames.size();
  for (std::size_t k = 0; k < frames.size(); ++k) {
    if (ofTheTypes(frames[k].function)) {
      outermost = k;
    }
  }
  if (outermost == frames.size()) {
    return "";
  }
  for (std::size_t k = outermost + 1; k < frames.size(); ++k) {
    const Frame& frame = frames[k];
    if (!frame.system && !frame.file.empty() && frame.line > 0 && !systemFile(frame.file) &&
        !ofTheLibrary(frame.function) && !ofTheImplementation(frame.function)) {
      return " @ " + relative(frame.file) + ":" + std::to_string(frame.line);
    }
  }
  return "";
}

// std::cout's buffer while source lines are asked for: it finds the place of
// each line it is given whole and passes it on with that place, and passes
// everything else on as it is, to the buffer it replaced.
class SourceLines final : public std::streambuf {
 public:
  SourceLines(std::streambuf* inner, bool cached) : inner_(inner), cached_(cached) {}

 protected:
  int_type overflow(int_type c) override {
    return traits_type::eq_int_type(c, traits_type::eof())
               ? traits_type::not_eof(c)
               : inner_->sputc(traits_type::to_char_type(c));
  }

  std::streamsize xsputn(const char* s, std::streamsize n) override {
    if (n > 0 && s[n - 1] == '\n') {
      const std::string place = placeHere();
      if (!place.empty()) {
        std::string line(s, static_cast<std::size_t>(n - 1));
        line += place;
        line += '\n';
        const auto size = static_cast<std::streamsize>(line.size());
        return inner_->sputn(line.data(), size) == size ? n : 0;
      }
    }
    return inner_->sputn(s, n);
  }

  int sync() override { return inner_->pubsync(); }

 private:
  // The place of the line being written now, from the stack above this call.
  std::string placeHere() {
    std::vector<std::uintptr_t> pcs;
    backtrace_simple(
        state(), 1,
        [](void* data, std::uintptr_t pc) {
          static_cast<std::vector<std::uintptr_t>*>(data)->push_back(pc);
          return 0;
        },
        [](void*, const char*, int) {}, &pcs);
    if (!cached_) {
      return placeOf(pcs);
    }
    const std::string key(reinterpret_cast<const char*>(pcs.data()),
                          pcs.size() * sizeof(std::uintptr_t));
    const std::lock_guard<std::mutex> lock(mutex_);
    const auto found = places_.find(key);
    if (found != places_.end()) {
      return found->second;
    }
    return places_.emplace(key, placeOf(pcs)).first->second;
  }

  std::streambuf* inner_;
  bool cached_;
  std::mutex mutex_;
  std::unordered_map<std::string, std::string> places_;
};

#endif

bool install() noexcept {
  const Asked what = asked();
  if (what == Asked::kNothing) {
    return true;
  }
#if COUNTED_STRING_HAS_BACKTRACE
  if (what == Asked::kUnknown) {
    std::fprintf(stderr, "counted-string: %s is '%s'; set it to 1 for source lines\n", kVariable,
                 std::getenv(kVariable));
    return true;
  }
  try {
    // Built in storage of its own and never destroyed, so that std::cout can
    // still use it as the program ends.
    alignas(SourceLines) static unsigned char storage[sizeof(SourceLines)];
    std::cout.rdbuf(new (storage) SourceLines(std::cout.rdbuf(), what == Asked::kLines));
  } catch (...) {  // NOLINT(bugprone-empty-catch): the lines are written without places
  }
#else
  std::fprintf(stderr,
               "counted-string: %s is set, but this build of the library cannot name source "
               "lines: it was built without libbacktrace\n",
               kVariable);
#endif
  return true;
}

}  // namespace

bool installSourceLines() noexcept {
  static const bool installed = install();
  return installed;
}

}  // namespace counted::detail
