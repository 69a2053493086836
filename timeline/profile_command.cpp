/*
 * Turns a command line into profiles of one or two traces and writes the table asked for.
 * runProfile leads: profileParsed fills ProfileOptions, profileNamed opens each trace and has
 * profileOfFile feed it to a Profiler, sayOf adds remarks, and profileWritten puts out the
 * finished text. Only the result or the requested help goes to `out`, all messages to `err`, so
 * the output can be piped. The helpers report trouble as a text ("" for none), as false or by
 * throwing, and runProfile makes the exit status of it.
 */
#include "profile_command.hpp"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "command.hpp"
#include "profile.hpp"
#include "sources.hpp"
#include "text.hpp"
#include "trace.hpp"

namespace timeline {
namespace {

constexpr const char* kProfileProgram = "counted-string-profile";

constexpr const char* kProfileUsage =
    "usage: counted-string-profile [--csv | --json] [--source FOLDER] [TRACE]\n"
    "       counted-string-profile --diff BEFORE AFTER [--csv | --json] [--source FOLDER]\n"
    "Counts what ran at each line of the program's code that its trace names (a\n"
    "program run with COUNTED_STRING_SOURCE_LINES=1): builds, copies, characters read,\n"
    "moves, copy and move assignments, swaps and ends, most characters read first.\n"
    "Reads the file TRACE, or standard input. A trace that names no line of code is\n"
    "counted by statement, its `-- ` lines.\n"
    "  --diff BEFORE AFTER  what changed at each line from the trace BEFORE to AFTER\n"
    "  --csv            the table as CSV\n"
    "  --json           the table as JSON\n"
    "  --source FOLDER  the folder of the program's sources, to show each line's code\n"
    "  --help           this, on standard output\n";

void tell(std::FILE* err, const std::string& message) {
  std::fprintf(err, "%s: %s\n", kProfileProgram, message.c_str());
}

// The pointers are those of argv, not copies, so argv has to outlive the options. A null entry in
// `traces`, which runProfile adds, stands for the input stream.
struct ProfileOptions {
  bool help = false;
  bool csv = false;
  bool json = false;
  const char* folder = nullptr;
  std::vector<const char*> traces;  // one, or BEFORE and AFTER with --diff
  bool diff = false;
};

// Takes the option `argv[k]` (and its values, moving `k` past them) into
// `options`: what is wrong with it, or "".
std::string profileOption(int argc, const char* const* argv, int& k, ProfileOptions& options) {
  const std::string_view arg = argv[k];
  if (arg == "--csv" || arg == "--json") {
    (arg == "--csv" ? options.csv : options.json) = true;
  } else if (arg == "--source") {
    // Whatever comes next is taken as the folder, even if it looks like an option: "--source
    // --csv" names a folder "--csv".
    if (k + 1 == argc) {
      return "--source without its FOLDER";
    }
    options.folder = argv[++k];
  } else if (arg == "--diff") {
    // Both values must exist: with argc 4, --diff at 1 finds them at 2 and 3, while at 2 the test
    // is 4 >= 4 and it is refused.
    if (k + 2 >= argc) {
      return "--diff without its BEFORE and AFTER";
    }
    options.diff = true;
    // BEFORE goes in first, as runProfile reads index 0 as the older trace. A further TRACE, even
    // one given ahead of --diff, makes three and is refused by profileParsed.
    options.traces.push_back(argv[++k]);
    options.traces.push_back(argv[++k]);
  } else if (arg.size() > 1 && arg[0] == '-') {
    return "what it does not take: '" + std::string(arg) + "'";
  } else {
    // A lone "-" and an empty argument also end up here and are taken as names of files.
    options.traces.push_back(argv[k]);
  }
  return "";
}

// Reads the command line into `options`: what it holds that is wrong, or "".
std::string profileParsed(int argc, const char* const* argv, ProfileOptions& options) {
  // A pass of its own, so that --help wins even if an argument before it would be refused.
  for (int k = 1; k < argc; ++k) {
    if (std::string_view(argv[k]) == "--help") {  // wherever it stands
      options.help = true;
      return "";
    }
  }
  for (int k = 1; k < argc; ++k) {
    // profileOption moves k on to the last value it took, and the loop's own step then goes to the
    // next argument.
    if (std::string wrong = profileOption(argc, argv, k, options); !wrong.empty()) {
      return wrong;
    }
  }
  if (options.csv && options.json) {
    return "both --csv and --json";
  }
  // Having no trace at all is accepted here, since runProfile then reads the input stream; --diff
  // has always added its two.
  if (options.traces.size() > (options.diff ? 2U : 1U)) {
    return options.diff ? "a TRACE besides --diff's two" : "more than one TRACE";
  }
  return "";
}

// The profile of the trace in `file`, read a line at a time; throws
// Unplaceable for a trace it cannot read, and std::runtime_error for one
// that is empty or a file it cannot read. `cut`: its last line had no line
// end, and was not counted.
Profile profileOfFile(std::FILE* file, bool& cut) {
  // Made without keeping the built strings, which none of the three output forms prints.
  Profiler profiler;
  std::string line;
  std::vector<char> buffer(std::size_t{1} << 16);
  std::size_t number = 0;
  std::size_t total = 0;
  // Takes one line without its '\n'. The number goes up first, so that lines count from 1 in the
  // messages, blank ones included.
  const auto heard = [&](std::string_view text) {
    ++number;
    if (text.find('\0') != std::string_view::npos) {
      throw Unplaceable(number,
                        "it holds a NUL byte, which no text does (a UTF-16 or UTF-32 trace? "
                        "read it as UTF-8, as `iconv -f UTF-16 -t UTF-8`, or -f UTF-32, gives it)");
    }
    if (number == 1 && text.substr(0, 3) == "\xEF\xBB\xBF") {  // UTF-8's byte order mark
      text.remove_prefix(3);
    }
    // Lets a trace with CRLF line ends read like one with plain newlines.
    while (!text.empty() && text.back() == '\r') {
      text.remove_suffix(1);
    }
    profiler.line(number, text);
  };
  std::size_t got = 0;
  // A line may span two chunks: from "ab\ncd" and then "ef\n", "ab" is heard at once, "cd" waits
  // in `line`, and "cdef" is heard with the next chunk.
  while ((got = std::fread(buffer.data(), 1, buffer.size(), file)) > 0) {
    total += got;
    std::string_view chunk(buffer.data(), got);
    for (std::size_t end = chunk.find('\n'); end != std::string_view::npos;
         end = chunk.find('\n')) {
      // With nothing waiting, the line lies whole in the buffer and is heard from there without a
      // copy.
      if (line.empty()) {
        heard(chunk.substr(0, end));
      } else {
        line.append(chunk.data(), end);
        heard(line);
        line.clear();
      }
      chunk.remove_prefix(end + 1);
    }
    line.append(chunk.data(), chunk.size());
  }
  // fread gives 0 at the end and on an error alike, so the two are told apart here, ahead of the
  // test for an empty trace, which a failed first read would also meet.
  if (std::ferror(file) != 0) {
    throw std::runtime_error(std::strerror(errno));
  }
  if (total == 0) {
    throw std::runtime_error("the trace is empty");
  }
  // What is left in `line` never met a newline and so never reached the profiler.
  cut = !line.empty();
  return profiler.done();
}

// The profile of the trace named `name` ("" for `in`), having said on `err`
// what stopped it; false where it could not be read.
bool profileNamed(const char* name, std::FILE* in, Profile& profile, std::FILE* err) {
  // A null name selects the caller's stream, which is read but not closed below; only a file
  // opened here is.
  std::FILE* const file = name != nullptr ? std::fopen(name, "rb") : in;
  const std::string called = name != nullptr ? name : "";
  if (file == nullptr) {
    tell(err, "cannot read " + called + ": " + std::strerror(errno));
    return false;
  }
  // Said before the first read, which on a terminal waits for the user to type.
  if (name == nullptr && fromTerminal(in)) {
    tell(err, terminalHint(kProfileProgram));
  }
  bool cut = false;
  bool whole = false;
  try {
    profile = profileOfFile(file, cut);
    // Reached only if nothing was thrown. Failures are caught here and not passed on, so the file
    // is closed on either path.
    whole = true;
  } catch (const std::exception& failure) {
    tell(err, (called.empty() ? "" : called + ": ") + failure.what());
  }
  if (name != nullptr) {
    std::fclose(file);
  }
  // A remark, not a failure: the whole lines were counted and the result stays true.
  if (cut) {
    tell(err, (called.empty() ? "" : called + ": ") +
                  "its last line is cut short, without its line end, and is not counted");
  }
  return whole;
}

// What the reader should know of `profile`, said on `err`.
void sayOf(const Profile& profile, const std::string& called, std::FILE* err) {
  const std::string of = called.empty() ? "" : called + ": ";
  // Tested first because a trace without any trace line also has byPlace false, and the advice of
  // the next branch would not fit it.
  if (!profile.heardTrace) {
    tell(err, of + "no trace line found: the input holds no line of String's or MovableString's");
  } else if (!profile.byPlace) {
    tell(err, of + "the trace names no line of code, so this counts by statement, its `-- ` "
                   "lines: run the program with COUNTED_STRING_SOURCE_LINES=1, built with -g, "
                   "for a count by line");
  } else if (profile.unplaced != 0) {
    tell(err, of + std::to_string(profile.unplaced) +
                  " trace lines name no line of code; they are counted in the row "
                  "\"(no line of code named)\"");
  }
}

// The flush belongs to the test: a short text may sit in the stream's buffer, and a full disk
// would show only when it is written through.
bool profileWritten(const std::string& text, std::FILE* out, std::FILE* err) {
  if (std::fwrite(text.data(), 1, text.size(), out) != text.size() || std::fflush(out) != 0) {
    tell(err, std::string("cannot write standard output: ") + std::strerror(errno));
    return false;
  }
  return true;
}

}  // namespace

int runProfile(int argc, const char* const* argv, std::FILE* in, std::FILE* out, std::FILE* err) {
  ProfileOptions options;
  const std::string wrong = profileParsed(argc, argv, options);
  // Comes before `wrong` and the traces, so that asking for help opens no file.
  if (options.help) {
    return profileWritten(kProfileUsage, out, err) ? EXIT_SUCCESS : EXIT_FAILURE;
  }
  if (!wrong.empty()) {
    tell(err, "its command line holds " + wrong);
    std::fputs(kProfileUsage, err);
    return 2;
  }
  if (options.traces.empty()) {
    options.traces.push_back(nullptr);
  }
  std::vector<Profile> profiles(options.traces.size());
  // Stops at the first trace that cannot be read, before anything is written to `out`.
  for (std::size_t k = 0; k < profiles.size(); ++k) {
    if (!profileNamed(options.traces[k], in, profiles[k], err)) {
      return EXIT_FAILURE;
    }
    // With two traces the remark needs the name to tell which is meant; with one it goes without.
    sayOf(profiles[k], options.diff ? options.traces[k] : "", err);
  }
  Profile profile;
  try {
    profile = options.diff ? difference(profiles[0], profiles[1]) : std::move(profiles[0]);
  } catch (const std::exception& failure) {
    tell(err, failure.what());
    return EXIT_FAILURE;
  }
  // Not an error: the table still follows, with its heading and no rows, and the status stays that
  // of the write.
  if (options.diff && profile.rows.empty()) {
    tell(err, "nothing changed from one trace to the other");
  }
  const Sources sources = options.folder != nullptr ? Sources(options.folder) : Sources();
  std::string table;
  // The form is made whole in memory first, so a name that JSON cannot hold ends the run with no
  // half-written output.
  try {
    table = options.csv    ? profileCsv(profile)
            : options.json ? profileJson(profile)
                           : profileText(profile, sources, options.diff);
  } catch (const std::exception& failure) {
    tell(err, failure.what());
    return EXIT_FAILURE;
  }
  // Asked only now because it is profileText that looks the lines up in `sources`.
  if (const std::string missing = sources.noneFound(); !missing.empty()) {
    tell(err, std::string("--source ") + options.folder +
                  " holds none of the files the trace names (" + fitted(missing, 200) +
                  "), so no line's code is shown");
  }
  return profileWritten(table, out, err) ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace timeline
