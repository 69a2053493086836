#include "command.hpp"

#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <set>
#include <string>
#include <string_view>
#include <system_error>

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

namespace {

constexpr const char* kUsage =
    "usage: counted-string-timeline [--text] [OPTION...] < TRACE\n"
    "       counted-string-timeline --page TITLE SOURCE [PAGE OPTION...] [OPTION...] < TRACE\n"
    "Draws the run whose trace it reads on standard input: an SVG picture, the\n"
    "picture as text (--text), or a page of a lesson book (--page) with the\n"
    "lesson's TITLE and its program's SOURCE file.\n"
    "  --source FOLDER  the folder of the program's sources, for the lines its trace names\n"
    "  --lines FROM-TO  only the trace's lines FROM to TO (FROM-: to its end), as a part\n"
    "  --strings LIST   only these strings, as 3,5-9, and the arrows between them\n"
    "  --partial        a part of a trace, cut or cropped: its strings may come from before it\n"
    "  --full           the whole picture, however large: else a large one is summed up\n"
    "  --notes FILE     (a page) the transcript whose prose explains the run\n"
    "  --report FILE    (a page) what a checker, such as valgrind, reported of the run\n"
    "  --previous PAGE, --next PAGE, --index PAGE   (a page) the book's other pages\n"
    "  --help           this, on standard output\n";

// The whole numbers of `text` from its start, `a-b` or `a`, and where the
// one after a dash is left out, `open` (--lines FROM-).
bool range(std::string_view text, std::uint64_t& first, std::uint64_t& last, bool open) {
  const char* const end = text.data() + text.size();
  const auto [after, error] = std::from_chars(text.data(), end, first);
  if (error != std::errc() || after == text.data()) {
    return false;
  }
  last = first;
  if (after == end) {
    return !open;
  }
  if (*after != '-') {
    return false;
  }
  if (after + 1 == end) {
    last = 0;
    return open;
  }
  const auto [stop, failed] = std::from_chars(after + 1, end, last);
  return failed == std::errc() && stop == end && last >= first;
}

// The strings of a LIST, as 3,5-9.
bool stringsOf(std::string_view list, std::set<std::uint64_t>& strings) {
  while (!list.empty()) {
    const std::size_t comma = list.find(',');
    std::uint64_t first = 0;
    std::uint64_t last = 0;
    if (!range(list.substr(0, comma), first, last, false) || last - first > 1000000) {
      return false;
    }
    for (std::uint64_t id = first; id <= last; ++id) {
      strings.insert(id);
    }
    list = comma == std::string_view::npos ? std::string_view() : list.substr(comma + 1);
    if (comma != std::string_view::npos && list.empty()) {
      return false;
    }
  }
  return !strings.empty();
}

// A file's text, or false having said why not.
bool fileText(const char* name, std::string& text, std::FILE* err) {
  std::FILE* const file = std::fopen(name, "rb");
  const bool whole = file != nullptr && readAll(file, text);
  const int error = errno;
  if (file != nullptr) {
    std::fclose(file);
  }
  if (!whole) {
    say(err, std::string("cannot read ") + name + ": " + std::strerror(error));
  }
  return whole;
}

}  // namespace

int runCommand(int argc, const char* const* argv, std::FILE* in, std::FILE* out, std::FILE* err) {
  bool text = false;
  bool full = false;
  bool page = false;
  PageParts parts;
  const char* sourceFile = nullptr;
  const char* notesFile = nullptr;
  const char* reportFile = nullptr;
  const char* folder = nullptr;
  Reading reading;
  std::set<std::uint64_t> strings;
  std::string wrong;
  for (int k = 1; k < argc && wrong.empty(); ++k) {
    const std::string_view arg = argv[k];
    const bool given = k + 1 < argc;
    std::uint64_t first = 0;
    std::uint64_t last = 0;
    if (arg == "--help") {
      return std::fputs(kUsage, out) >= 0 && std::fflush(out) == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
    }
    if (arg == "--text" && !page) {
      text = true;
    } else if (arg == "--page" && k + 2 < argc && !text) {
      page = true;
      parts.title = argv[++k];
      sourceFile = argv[++k];
      parts.sourceName = sourceFile;
    } else if (arg == "--source" && given) {
      folder = argv[++k];
    } else if (arg == "--lines" && given) {
      if (!range(argv[++k], first, last, true) || first == 0) {
        wrong = std::string("--lines takes FROM-TO, lines counted from 1: '") + argv[k] + "'";
      }
      reading.first = first;
      reading.last = last;
    } else if (arg == "--strings" && given) {
      if (!stringsOf(argv[++k], strings)) {
        wrong = std::string("--strings takes numbers and ranges, as 3,5-9: '") + argv[k] + "'";
      }
    } else if (arg == "--partial") {
      reading.partial = true;
    } else if (arg == "--full") {
      full = true;
    } else if ((arg == "--notes" || arg == "--report") && given) {
      (arg == "--notes" ? notesFile : reportFile) = argv[++k];
    } else if ((arg == "--previous" || arg == "--next" || arg == "--index") && given) {
      (arg == "--previous" ? parts.previous
       : arg == "--next"   ? parts.next
                           : parts.index) = argv[++k];
    } else {
      wrong = "what it does not take: '" + std::string(arg) + "'";
    }
  }
  if (!wrong.empty() ||
      (!page && (notesFile != nullptr || reportFile != nullptr || !parts.previous.empty() ||
                 !parts.next.empty() || !parts.index.empty()))) {
    if (!wrong.empty()) {
      say(err, "its command line holds " + wrong);
    }
    std::fputs(kUsage, err);
    return 2;
  }
  const Sources sources = folder != nullptr ? Sources(folder) : Sources();
  if (page && (!fileText(sourceFile, parts.source, err) ||
               (notesFile != nullptr && !fileText(notesFile, parts.notes, err)) ||
               (reportFile != nullptr && !fileText(reportFile, parts.report, err)))) {
    return EXIT_FAILURE;
  }
  std::string trace;
  if (!readAll(in, trace)) {
    say(err, std::string("cannot read the trace on standard input: ") + std::strerror(errno));
    return EXIT_FAILURE;
  }
  std::string picture;
  try {
    reading.lines = page;
    Run run = read(trace, reading);
    if (!run.heardTrace) {
      say(err, "no trace line found: the input holds no line of String's or MovableString's");
    }
    if (!strings.empty()) {
      run = only(run, strings);
    }
    const std::string large = page || full ? "" : tooLarge(run, text);
    if (!large.empty()) {
      say(err, "the picture would be too large to read (" + large +
                   "), so this is a summary of the run: draw a part of it with --lines FROM-TO "
                   "or --strings LIST, or all of it with --full");
      picture = text ? summaryTextOf(run) : summarySvgOf(run);
    } else {
      picture = text ? textOf(run) : page ? pageOf(run, parts, sources) : svgOf(run, sources);
    }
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
