// Says what this build is, as it builds the project's own programs: one
// "name: value" line for each fact that a row of CI promises (promises.md).
// Each comes from the build itself, not from its options: the language level
// and the standard library from what the compiler defines, the trace lines
// from what the library writes, the library's kind from where its code is.
#include <counted/movable_string.hpp>
#include <counted/string.hpp>

#include <climits>
#include <cstddef>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>

#if defined(_WIN32)
#include <windows.h>
#else
#include <dlfcn.h>
#include <unistd.h>
#endif

#include "trace_line.hpp"

namespace {

const char* standardLibrary() {
#if defined(_LIBCPP_VERSION)
  return "libc++";
#elif defined(__GLIBCXX__)
  return "libstdc++";
#elif defined(_MSVC_STL_VERSION)
  return "Microsoft STL";
#else
  return "unknown";
#endif
}

std::string languageLevel() {
#if defined(_MSVC_LANG)
  const long level = _MSVC_LANG;
#else
  const long level = __cplusplus;
#endif
  if (level >= 202002L) {
    return "C++20";
  }
  if (level >= 201703L) {
    return "C++17";
  }
  return std::to_string(level);
}

// The words of the lines the library writes, as one of the three sets spells
// them.
std::string traceLines() {
  std::ostringstream written;
  std::streambuf* const cout = std::cout.rdbuf(written.rdbuf());
  {
    const counted::String text("x");
    const counted::String empty;
  }
  std::cout.rdbuf(cout);
  using counted::trace::lineOf;
  using counted::trace::Op;
  using counted::trace::Words;
  // With source lines, each line names its place too: its words come before it.
  std::string lines = written.str();
  for (std::size_t at = lines.find(counted::trace::kAt); at != std::string::npos;
       at = lines.find(counted::trace::kAt, at)) {
    lines.erase(at, lines.find('\n', at) - at);
  }
  const auto is = [&](Words words) {
    return lines ==
           std::string(lineOf(Op::kText, words)) + std::string(lineOf(Op::kDefault, words));
  };
  if (is(Words::kEnglish)) {
    return "English in ASCII";
  }
  if (is(Words::kUtf8)) {
    return "Chinese in UTF-8";
  }
  if (is(Words::kGbk)) {
    return "Chinese in GBK";
  }
  return "none of the three sets";
}

// Shared where the library's code lies outside the program's own file.
const char* libraryKind() {
  void (*const function)(counted::MovableString&, counted::MovableString&) noexcept =
      &counted::swap;
  void* const address = reinterpret_cast<void*>(function);
#if defined(_WIN32)
  HMODULE module = nullptr;
  GetModuleHandleExA(
      GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
      static_cast<LPCSTR>(address), &module);
  return module == GetModuleHandleA(nullptr) ? "static" : "shared";
#else
  // The object each address was loaded with: the program's own, or another.
  Dl_info library{};
  Dl_info program{};
  if (dladdr(address, &library) == 0 ||
      dladdr(reinterpret_cast<void*>(&libraryKind), &program) == 0) {
    return "unknown";
  }
  return library.dli_fbase == program.dli_fbase ? "static" : "shared";
#endif
}

// Whether a trace line names its place in this program, where
// COUNTED_STRING_SOURCE_LINES asks: std::cout's descriptor is sent to a file
// of its own while the library writes one line through std::cout.
const char* sourceLines() {
#if defined(_WIN32)
  return "no";
#else
  std::FILE* const kept = std::tmpfile();
  const int out = dup(STDOUT_FILENO);
  if (kept == nullptr || out < 0 || !std::cout.flush() || std::fflush(stdout) != 0 ||
      dup2(fileno(kept), STDOUT_FILENO) < 0) {
    return "unknown";
  }
  { const counted::String text("x"); }
  std::cout.flush();
  std::fflush(stdout);
  dup2(out, STDOUT_FILENO);
  close(out);
  std::rewind(kept);
  std::string written(256, '\0');
  written.resize(std::fread(written.data(), 1, written.size(), kept));
  std::fclose(kept);
  return written.find(" @ ") != std::string::npos ? "yes" : "no";
#endif
}

const char* optimised() {
#if defined(__OPTIMIZE__) || (defined(_MSC_VER) && defined(NDEBUG))
  return "yes";
#else
  return "no";
#endif
}

const char* sanitizers() {
#if defined(__has_feature)
#if __has_feature(address_sanitizer) && __has_feature(undefined_behavior_sanitizer)
  return "address, undefined";
#elif __has_feature(address_sanitizer)
  return "address";
#elif __has_feature(undefined_behavior_sanitizer)
  return "undefined";
#else
  return "none";
#endif
#elif defined(__SANITIZE_ADDRESS__)
  return "address";
#else
  return "none";
#endif
}

}  // namespace

int main() {
  std::cout << "standard library: " << standardLibrary() << '\n'
            << "C++: " << languageLevel() << '\n'
            << "pointers: " << sizeof(void*) * CHAR_BIT << "-bit\n"
            << "char: " << (CHAR_MIN < 0 ? "signed" : "unsigned") << '\n'
            << "trace lines: " << traceLines() << '\n'
            << "library: " << libraryKind() << '\n'
            << "optimised: " << optimised() << '\n'
            << "sanitizers: " << sanitizers() << '\n';
  std::cout << "source lines: " << sourceLines() << '\n';
  return std::cout ? 0 : 1;
}
