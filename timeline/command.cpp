#include "command.hpp"

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "page.hpp"
#include "select.hpp"
#include "sources.hpp"
#include "summary.hpp"
#include "svg.hpp"
#include "text.hpp"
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

constexpr const char* kUsage =
    "usage: counted-string-timeline [--text] [OPTION...] < TRACE\n"
    "       counted-string-timeline --book LECTURE FOLDER [--source FOLDER] [BOOK OPTION...]\n"
    "Draws the run whose trace it reads on standard input: an SVG picture, or the\n"
    "picture as text (--text). With --book, writes a lesson book into FOLDER: a\n"
    "page for each lesson, in the order of the lecture's table in LECTURE, and\n"
    "index.html.\n"
    "  --source FOLDER  the folder of the program's sources, for the lines its trace names\n"
    "  --lines FROM-TO  only the trace's lines FROM to TO (FROM-: to its end), as a part\n"
    "  --strings LIST   only these strings, as 3,5-9, and the arrows between them\n"
    "  --follow N       only the strings that #N's value came from or went to, by copies\n"
    "                   and moves, either way, and the arrows between them\n"
    "  --partial        a part of a trace, cut or cropped: its strings may come from before it\n"
    "  --full           the whole picture, up to 256 MB (the rest: --lines): else a picture\n"
    "                   too large to read is summed up\n"
    "  --help           this, on standard output\n"
    "Book options:\n"
    "  --lesson SOURCE TRACE    a lesson: its program's SOURCE file, and the TRACE of its run\n"
    "  --notes FILE     the transcript whose prose explains the run of the lesson before it\n"
    "  --members FILE   counted-string-members' table of that lesson's classes (none if empty)\n"
    "  --report FILE    what a checker, such as valgrind, reported of that run\n"
    "  --left-out LESSON WHY    a lesson the build left out, and why\n";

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
  return failed == std::errc() && stop == end;
}

// The most strings that one range of --strings may hold.
constexpr std::uint64_t kStringsInARange = 1000000;

// The strings of a LIST, as 3,5-9.
bool stringsOf(std::string_view list, std::set<std::uint64_t>& strings) {
  while (!list.empty()) {
    const std::size_t comma = list.find(',');
    std::uint64_t first = 0;
    std::uint64_t last = 0;
    if (!range(list.substr(0, comma), first, last, false) || last < first ||
        last - first >= kStringsInARange) {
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

// Writes `text` into the file `name`, or says why it could not.
bool fileWritten(const std::string& name, const std::string& text, std::FILE* err) {
  std::FILE* const file = std::fopen(name.c_str(), "wb");
  bool whole = file != nullptr && std::fwrite(text.data(), 1, text.size(), file) == text.size();
  int error = errno;
  if (file != nullptr && std::fclose(file) != 0 && whole) {
    whole = false;
    error = errno;
  }
  if (!whole) {
    say(err, "cannot write " + name + ": " + std::strerror(error));
  }
  return whole;
}

// A lesson of a book, as the command line names its files.
struct LessonFiles {
  const char* source = nullptr;
  const char* trace = nullptr;
  const char* notes = nullptr;
  const char* members = nullptr;
  const char* report = nullptr;
};

// What the command line asks for.
struct Options {
  bool help = false;
  bool text = false;
  bool full = false;
  const char* lecture = nullptr;  // and a book's folder, with --book
  const char* book = nullptr;
  std::vector<LessonFiles> lessons;
  std::vector<LeftOut> leftOut;
  const char* folder = nullptr;
  Reading reading;
  std::set<std::uint64_t> strings;
  std::string stringsList;  // as --strings gave it
  std::optional<std::uint64_t> follow;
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

// Takes --lines with its `value` into `options`: what is wrong with the
// value, or "".
std::string linesOf(const char* value, Options& options) {
  std::uint64_t first = 0;
  std::uint64_t last = 0;
  if (!range(value, first, last, true) || first == 0) {
    return std::string("--lines with '") + value +
           "', where FROM-TO is wanted, lines counted from 1";
  }
  // FROM- reads to the end, which `last` 0 stands for; a TO of 0 is no line.
  const bool toEnd = std::string_view(value).back() == '-';
  if (!toEnd && last < first) {
    return std::string("--lines with '") + value + "', whose FROM is after its TO";
  }
  options.reading.first = first;
  options.reading.last = last;
  options.reading.partial = true;
  return "";
}

// Takes an option with its `value` into `options`: what is wrong with the
// value, or "", and `known` false where `arg` is no such option.
std::string valued(std::string_view arg, const char* value, Options& options, bool& known) {
  known = true;
  if (arg == "--source") {
    options.folder = value;
  } else if (arg == "--lines") {
    return linesOf(value, options);
  } else if (arg == "--strings") {
    if (!stringsOf(value, options.strings)) {
      return std::string("--strings with '") + value +
             "', where numbers and ranges are wanted, as 3,5-9, a range of at most " +
             std::to_string(kStringsInARange) + " strings";
    }
    options.stringsList += (options.stringsList.empty() ? "" : ",") + std::string(value);
  } else if (arg == "--follow") {
    std::uint64_t id = 0;
    const std::string_view text = value;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) {
      return std::string("--follow with '") + value + "', where a string's number is wanted";
    }
    options.follow = id;
  } else if (arg == "--notes" || arg == "--members" || arg == "--report") {
    if (options.lessons.empty()) {
      return std::string(arg) + " before any --lesson";
    }
    LessonFiles& files = options.lessons.back();
    (arg == "--notes" ? files.notes : arg == "--members" ? files.members : files.report) = value;
  } else {
    known = false;
  }
  return "";
}

// The values of an option that takes two, or null for any other.
const char* pairOf(std::string_view arg) {
  return arg == "--book"       ? "its LECTURE and FOLDER"
         : arg == "--lesson"   ? "its SOURCE and TRACE"
         : arg == "--left-out" ? "its LESSON and WHY"
                               : nullptr;
}

// Takes an option that takes two values, `first` and `second`, into
// `options`.
void paired(std::string_view arg, const char* first, const char* second, Options& options) {
  if (arg == "--book") {
    options.lecture = first;
    options.book = second;
  } else if (arg == "--lesson") {
    options.lessons.push_back({first, second});
  } else {
    options.leftOut.push_back({first, second});
  }
}

// What `options` ask for that does not go together, or "".
std::string clash(const Options& options) {
  const bool picture = options.text || options.full || options.reading.partial ||
                       !options.strings.empty() || options.follow;
  if (options.book != nullptr && picture) {
    return "a picture's option with --book, which draws each run whole";
  }
  if (options.book == nullptr && (!options.lessons.empty() || !options.leftOut.empty())) {
    return "a book's option without --book";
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
    if (const char* const values = pairOf(arg)) {
      if (k + 2 >= argc) {
        return std::string(arg) + " without " + values;
      }
      paired(arg, argv[k + 1], argv[k + 2], options);
      k += 2;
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
  return clash(options);
}

// Writes `text` on `out`, or says why it could not.
bool written(const std::string& text, std::FILE* out, std::FILE* err, const char* what) {
  if (std::fwrite(text.data(), 1, text.size(), out) != text.size() || std::fflush(out) != 0) {
    say(err, std::string("cannot write ") + what + " on standard output: " + std::strerror(errno));
    return false;
  }
  return true;
}

// What to draw instead of a picture too large: the ways out, and the
// limit of what --full draws.
std::string waysOut() {
  return "draw a part of it with --lines FROM-TO, --strings LIST or --follow N, count it by "
         "line of code with counted-string-profile, or draw it whole with --full, up to " +
         std::to_string(kPictureBytes >> 20) + " MB";
}

// The picture that `options` ask for, where --full finds it larger than
// kPictureBytes: the part of `run` that fits, having said so on `err`.
Run partThatFits(Run run, bool text, std::FILE* err) {
  std::size_t whole = 0;
  const std::size_t fit = eventsThatFit(run, text, kPictureBytes, whole);
  if (fit == run.events.size()) {
    return run;
  }
  const std::size_t last = fit == 0 ? 0 : run.events[fit - 1].line;
  say(err, "the whole picture would take some " + std::to_string(whole >> 20) +
               " MB, more than the " + std::to_string(kPictureBytes >> 20) +
               " MB that --full draws, so this draws the trace's lines to " + std::to_string(last) +
               ", the most that fit: draw the rest with --lines " + std::to_string(last + 1) +
               "-, choose strings with --strings LIST or --follow N, or count the run by line "
               "of code with counted-string-profile");
  return firstEvents(run, fit);
}

// Draws the picture of `trace` that `options` ask for on `out`, having said
// on `err` what the reader should know; false where it cannot be written.
// Throws where the trace cannot be drawn.
bool pictureDrawn(const Options& options, const std::string& trace, std::FILE* out,
                  std::FILE* err) {
  const Reading& reading = options.reading;
  if (trace.empty()) {
    throw std::runtime_error("the trace is empty");
  }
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
      throw std::runtime_error("--strings " + options.stringsList +
                               ": the trace has none of these strings");
    }
  }
  if (options.follow) {
    const std::set<std::uint64_t> strings = followed(run, *options.follow);
    if (strings.empty()) {
      throw std::runtime_error("--follow " + std::to_string(*options.follow) +
                               ": the trace has no string #" + std::to_string(*options.follow));
    }
    run = only(run, strings);
  }
  const Sources sources = options.folder != nullptr ? Sources(options.folder) : Sources();
  const std::string large = options.full ? "" : tooLarge(run, options.text);
  std::string picture;
  if (!large.empty()) {
    say(err, "the picture would be too large to read (" + large +
                 "), so this is a summary of the run: " + waysOut());
    picture = options.text ? summaryTextOf(run, sources) : summarySvgOf(run, sources);
  } else if (options.text) {
    bool whole = true;
    writeTextPicture(partThatFits(std::move(run), true, err), [&](std::string_view piece) {
      whole = whole && std::fwrite(piece.data(), 1, piece.size(), out) == piece.size();
    });
    if (!whole || std::fflush(out) != 0) {
      say(err, std::string("cannot write the picture on standard output: ") + std::strerror(errno));
      return false;
    }
    return true;
  } else {
    picture = svgOf(partThatFits(std::move(run), false, err), sources);
  }
  if (const std::string missing = sources.noneFound(); !missing.empty()) {
    say(err, std::string("--source ") + options.folder +
                 " holds none of the files the trace names (" + fitted(missing, 200) +
                 "), so no line's code is shown");
  }
  return written(picture, out, err, "the picture");
}

// Writes the book that `options` ask for, having said on `err` what went
// wrong, if anything: a file it cannot read or write, or a trace it cannot
// draw, named.
bool bookWritten(const Options& options, std::FILE* err) {
  std::string lecture;
  if (!fileText(options.lecture, lecture, err)) {
    return false;
  }
  std::vector<Lesson> lessons;
  for (const LessonFiles& files : options.lessons) {
    const std::string_view source = files.source;
    const std::size_t slash = source.find_last_of("/\\");
    const std::string_view name = source.substr(slash == std::string_view::npos ? 0 : slash + 1);
    Lesson& lesson = lessons.emplace_back();
    lesson.name = name.substr(0, name.rfind('.'));
    lesson.parts.sourceName = files.source;
    std::string trace;
    if (!fileText(files.source, lesson.parts.source, err) || !fileText(files.trace, trace, err) ||
        (files.notes != nullptr && !fileText(files.notes, lesson.parts.notes, err)) ||
        (files.members != nullptr && !fileText(files.members, lesson.parts.members, err)) ||
        (files.report != nullptr && !fileText(files.report, lesson.parts.report, err))) {
      return false;
    }
    Reading reading;
    reading.lines = true;
    try {
      if (trace.empty()) {  // every lesson writes its statements at least
        throw std::runtime_error("the trace of the lesson " + lesson.name + " is empty");
      }
      lesson.run = read(trace, reading);
    } catch (const std::exception& failure) {
      say(err, std::string(files.trace) + ": " + failure.what());
      return false;
    }
  }
  const Sources sources = options.folder != nullptr ? Sources(options.folder) : Sources();
  const std::vector<BookFile> book = bookOf(lectureOf(lecture), lessons, options.leftOut, sources);
  return std::all_of(book.begin(), book.end(), [&](const BookFile& file) {
    return fileWritten(std::string(options.book) + "/" + file.name, file.text, err);
  });
}

}  // namespace

bool fromTerminal(std::FILE* file) {
#ifdef _WIN32
  return _isatty(_fileno(file)) != 0;
#else
  return isatty(fileno(file)) != 0;
#endif
}

std::string terminalHint(const char* program) {
  return std::string(
             "reading a trace on standard input, a terminal: end it with Ctrl-D, or "
             "give the program's output, as `PROGRAM | ") +
         program + "`";
}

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
  if (options.book != nullptr) {
    return bookWritten(options, err) ? EXIT_SUCCESS : EXIT_FAILURE;
  }
  if (fromTerminal(in)) {
    say(err, terminalHint(kProgram));
  }
  std::string trace;
  if (!readAll(in, trace)) {
    say(err, std::string("cannot read the trace on standard input: ") + std::strerror(errno));
    return EXIT_FAILURE;
  }
  try {
    return pictureDrawn(options, trace, out, err) ? EXIT_SUCCESS : EXIT_FAILURE;
  } catch (const std::exception& failure) {
    say(err, failure.what());
    return EXIT_FAILURE;
  }
}

}  // namespace timeline
