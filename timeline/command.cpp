#include "command.hpp"

#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

#include "page.hpp"
#include "select.hpp"
#include "sources.hpp"
#include "summary.hpp"
#include "svg.hpp"
#include "text_picture.hpp"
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

// The most strings that one range of --strings may hold.
constexpr std::uint64_t kStringsInARange = 1000000;

// The strings of a LIST, as 3,5-9.
bool stringsOf(std::string_view list, std::set<std::uint64_t>& strings) {
  while (!list.empty()) {
    const std::size_t comma = list.find(',');
    std::uint64_t first = 0;
    std::uint64_t last = 0;
    if (!range(list.substr(0, comma), first, last, false) || last - first >= kStringsInARange) {
      return false;
    }
    for (std::uint64_t id = first;; ++id) {  // to the last, which may be the largest number
      strings.insert(id);
      if (id == last) {
        break;
      }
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

// What the command line asks for.
struct Options {
  bool help = false;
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
};

// Takes an option that stands alone into `options`: false where `arg` is none.
bool flag(std::string_view arg, Options& options) {
  if (arg == "--text") {
    options.text = true;
  } else if (arg == "--partial") {
    options.reading.partial = true;
  } else if (arg == "--full") {
    options.full = true;
  } else {
    return false;
  }
  return true;
}

// Takes an option with its `value` into `options`: what is wrong with the
// value, or "", and `known` false where `arg` is no such option.
std::string valued(std::string_view arg, const char* value, Options& options, bool& known) {
  known = true;
  std::uint64_t first = 0;
  std::uint64_t last = 0;
  if (arg == "--source") {
    options.folder = value;
  } else if (arg == "--lines") {
    if (!range(value, first, last, true) || first == 0) {
      return std::string("--lines with '") + value +
             "', where FROM-TO is wanted, lines counted from 1";
    }
    options.reading.first = first;
    options.reading.last = last;
    options.reading.partial = true;
  } else if (arg == "--strings") {
    if (!stringsOf(value, options.strings)) {
      return std::string("--strings with '") + value +
             "', where numbers and ranges are wanted, as 3,5-9, a range of at most " +
             std::to_string(kStringsInARange) + " strings";
    }
  } else if (arg == "--notes") {
    options.notesFile = value;
  } else if (arg == "--report") {
    options.reportFile = value;
  } else if (arg == "--previous") {
    options.parts.previous = value;
  } else if (arg == "--next") {
    options.parts.next = value;
  } else if (arg == "--index") {
    options.parts.index = value;
  } else {
    known = false;
  }
  return "";
}

// Reads the command line into `options`: what it holds that is wrong, or "".
std::string parsed(int argc, const char* const* argv, Options& options) {
  for (int k = 1; k < argc; ++k) {
    if (std::string_view(argv[k]) == "--help") {  // wherever it stands
      options.help = true;
      return "";
    }
  }
  for (int k = 1; k < argc; ++k) {
    const std::string_view arg = argv[k];
    if (flag(arg, options)) {
      continue;
    }
    if (arg == "--page") {
      if (k + 2 >= argc) {
        return "--page without its TITLE and SOURCE";
      }
      options.page = true;
      options.parts.title = argv[++k];
      options.sourceFile = argv[++k];
      options.parts.sourceName = options.sourceFile;
      continue;
    }
    bool known = false;
    std::string wrong = valued(arg, k + 1 < argc ? argv[k + 1] : "", options, known);
    if (!known) {
      return "what it does not take: '" + std::string(arg) + "'";
    }
    if (k + 1 == argc) {
      return std::string(arg) + " without its value";
    }
    if (!wrong.empty()) {
      return wrong;
    }
    ++k;
  }
  if (options.page && options.text) {
    return "both --page and --text: a page holds its own picture";
  }
  if (!options.page && (options.notesFile != nullptr || options.reportFile != nullptr ||
                        !options.parts.previous.empty() || !options.parts.next.empty() ||
                        !options.parts.index.empty())) {
    return "a page's option without --page";
  }
  return "";
}

// The picture of `trace` that `options` ask for, having said on `err` what
// the reader should know; throws where the trace cannot be drawn.
std::string pictureOf(const Options& options, const std::string& trace, std::FILE* err) {
  Reading reading = options.reading;
  reading.lines = options.page;
  Run run = read(trace, reading);
  if (reading.first > run.length) {
    throw std::runtime_error("--lines asks for lines from " + std::to_string(reading.first) +
                             ", but the trace has " + std::to_string(run.length));
  }
  if (!run.heardTrace && !run.cut) {
    say(err, "no trace line found: the input holds no line of String's or MovableString's");
  }
  if (!options.strings.empty()) {
    run = only(run, options.strings);
    if (run.rows.empty()) {
      say(err, "none of the strings that --strings names is in the trace");
    }
  }
  const Sources sources = options.folder != nullptr ? Sources(options.folder) : Sources();
  const std::string large = options.page || options.full ? "" : tooLarge(run, options.text);
  if (!large.empty()) {
    say(err, "the picture would be too large to read (" + large +
                 "), so this is a summary of the run: draw a part of it with --lines FROM-TO "
                 "or --strings LIST, or all of it with --full");
    return options.text ? summaryTextOf(run) : summarySvgOf(run);
  }
  if (options.text) {
    return textPictureOf(run);
  }
  return options.page ? pageOf(run, options.parts, sources) : svgOf(run, sources);
}

// Writes `text` on `out`, or says why it could not.
bool written(const std::string& text, std::FILE* out, std::FILE* err, const char* what) {
  if (std::fwrite(text.data(), 1, text.size(), out) != text.size() || std::fflush(out) != 0) {
    say(err, std::string("cannot write ") + what + " on standard output: " + std::strerror(errno));
    return false;
  }
  return true;
}

}  // namespace

int runCommand(int argc, const char* const* argv, std::FILE* in, std::FILE* out, std::FILE* err) {
  Options options;
  const std::string wrong = parsed(argc, argv, options);
  if (options.help) {
    return written(kUsage, out, err, "the usage") ? EXIT_SUCCESS : EXIT_FAILURE;
  }
  if (!wrong.empty()) {
    say(err, "its command line holds " + wrong);
    std::fputs(kUsage, err);
    return 2;
  }
  if (options.page &&
      (!fileText(options.sourceFile, options.parts.source, err) ||
       (options.notesFile != nullptr && !fileText(options.notesFile, options.parts.notes, err)) ||
       (options.reportFile != nullptr &&
        !fileText(options.reportFile, options.parts.report, err)))) {
    return EXIT_FAILURE;
  }
  std::string trace;
  if (!readAll(in, trace)) {
    say(err, std::string("cannot read the trace on standard input: ") + std::strerror(errno));
    return EXIT_FAILURE;
  }
  std::string picture;
  try {
    picture = pictureOf(options, trace, err);
  } catch (const std::exception& failure) {
    say(err, failure.what());
    return EXIT_FAILURE;
  }
  return written(picture, out, err, "the picture") ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace timeline
