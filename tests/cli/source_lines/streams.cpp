// What std::cout does with the types' trace lines, for source_lines.t, as
// docs/types.md promises it with source lines (COUNTED_STRING_SOURCE_LINES=1)
// and without:
//
//   counted-string-source-lines-streams promises
//     Each promise, a line each: the lines go through the buffer that
//     std::cout has, whichever it is; a failed line sets std::cout's
//     badbit, throws where std::cout's exceptions() ask for it, through a
//     copy to its caller (not through a move), and leaves nothing bad for
//     the next line; std::unitbuf flushes each line; the caller's width is
//     left for the caller's own output.
//   counted-string-source-lines-streams abort
//     Three trace lines, a flush of std::cout, then std::abort().
//   counted-string-source-lines-streams counts
//     A thousand trace lines from one line of code (on standard output),
//     then what source lines did for them (on standard error).
#include <counted/movable_string.hpp>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iomanip>
#include <iostream>
#include <streambuf>
#include <string>
#include <string_view>
#include <utility>

#include "source_lines.hpp"

namespace {

// Keeps what it is given, and counts its flushes.
class Capture : public std::streambuf {
 public:
  // What it was given since the last take().
  std::string take() {
    std::string taken;
    taken.swap(kept_);
    return taken;
  }
  // The flushes since the last call.
  int takeFlushes() { return std::exchange(flushes_, 0); }

 protected:
  std::streamsize xsputn(const char* s, std::streamsize n) override {
    kept_.append(s, static_cast<std::size_t>(n));
    return n;
  }
  int_type overflow(int_type c) override {
    if (!traits_type::eq_int_type(c, traits_type::eof())) {
      kept_.push_back(traits_type::to_char_type(c));
    }
    return traits_type::not_eof(c);
  }
  int sync() override {
    ++flushes_;
    return 0;
  }

 private:
  std::string kept_;
  int flushes_ = 0;
};

// Takes `accepted` writes, and refuses the rest, as a device that fails.
class Refusing : public std::streambuf {
 public:
  explicit Refusing(int accepted) : accepted_(accepted) {}

 protected:
  std::streamsize xsputn(const char* /*s*/, std::streamsize n) override {
    return accepted_-- > 0 ? n : 0;
  }
  int_type overflow(int_type c) override { return accepted_-- > 0 ? c : traits_type::eof(); }

 private:
  int accepted_;
};

// Writes `what` and the lines that `capture` kept, a line each, on the
// real standard output, `out`, and empties `capture`.
void report(std::ostream& out, const char* what, Capture& capture) {
  out << what << ':';
  const std::string taken = capture.take();
  std::string_view kept = taken;
  while (!kept.empty()) {
    const std::size_t end = kept.find('\n');
    out << "\n  " << kept.substr(0, end);
    kept.remove_prefix(end == std::string_view::npos ? kept.size() : end + 1);
  }
  out << '\n';
}

int promises() {
  std::ostream out(std::cout.rdbuf());
  Capture capture;
  std::cout.rdbuf(&capture);

  const counted::MovableString source("hi");
  report(out, "a line goes through std::cout's buffer", capture);

  {
    Refusing refusing(0);
    std::cout.rdbuf(&refusing);
    static_cast<void>(source[0]);
    out << "a refused line sets std::cout's badbit: " << (std::cout.bad() ? "yes" : "no") << '\n';
    std::cout.rdbuf(&capture);
    std::cout.clear();
  }
  static_cast<void>(source[1]);
  report(out, "then the next line goes on", capture);

  {
    counted::MovableString target("old");
    counted::MovableString moved("moved");
    capture.take();
    Refusing refusing(1);  // the assignment's own line, then none of its reads
    std::cout.rdbuf(&refusing);
    std::cout.exceptions(std::ios::badbit);
    try {
      target = source;
      out << "a refused copy assignment did not throw\n";
    } catch (const std::ios_base::failure&) {
      out << "a refused copy assignment throws std::ios_base::failure, and target holds "
          << target.getText() << '\n';
    }
    std::cout.clear();
    target = std::move(moved);  // noexcept
    out << "a refused move assignment completes: target holds " << target.getText()
        << ", and std::cout's badbit: " << (std::cout.bad() ? "yes" : "no") << '\n';
    std::cout.exceptions(std::ios::goodbit);
    std::cout.rdbuf(&capture);
    std::cout.clear();
  }
  report(out, "then the next lines go on", capture);

  capture.takeFlushes();
  std::cout << std::unitbuf;
  static_cast<void>(source[1]);
  const int unitbuf = capture.takeFlushes();
  std::cout << std::nounitbuf;
  static_cast<void>(source[1]);
  out << "flushes with std::unitbuf: " << unitbuf << ", then without it: " << capture.takeFlushes()
      << '\n';
  capture.take();

  std::cout << std::setw(4);
  static_cast<void>(source[0]);
  std::cout << 'x' << '\n';
  report(out, "the caller's width pads the caller's own output", capture);

  std::cout.rdbuf(out.rdbuf());
  return out ? EXIT_SUCCESS : EXIT_FAILURE;
}

[[noreturn]] void abortAfterAFlush() {
  const counted::MovableString a("a");
  const counted::MovableString b(a);
  std::cout.flush();
  std::abort();
}

int counts() {
  const counted::MovableString text("x");
  const counted::detail::SourceLineCounts before = counted::detail::sourceLineCounts();
  for (int k = 0; k < 1000; ++k) {
    static_cast<void>(text[0]);
  }
  const counted::detail::SourceLineCounts after = counted::detail::sourceLineCounts();
  std::fprintf(stderr, "1000 lines: %llu stacks walked, %llu looked up\n",
               static_cast<unsigned long long>(after.walks - before.walks),
               static_cast<unsigned long long>(after.lookups - before.lookups));
  return std::cout.flush() ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string_view mode = argc == 2 ? argv[1] : "";
  if (mode == "promises") {
    return promises();
  }
  if (mode == "abort") {
    abortAfterAFlush();
  }
  if (mode == "counts") {
    return counts();
  }
  std::fputs("usage: counted-string-source-lines-streams promises|abort|counts\n", stderr);
  return 2;
}
