// The timeline's reading of a trace: the events it hears in each build's
// words, the copies' characters, the statements, and the lines it refuses.
#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "english_words.hpp"
#include "ops.hpp"
#include "trace.hpp"

namespace {

using counted_test::english;

// A trace's events as one line of text each, in the order of the run, for
// comparing two readings at a glance.
std::string eventsOf(const std::string& trace) {
  // Each event becomes the number of its trace line, a space and a description that depends on the
  // event's type; the place a line names is left out, so placed and unplaced traces can be
  // compared.
  std::string out;
  for (const timeline::Event& event : timeline::read(trace).events) {
    out += std::to_string(event.line) + " ";
    std::visit(timeline::Visitor{
                   [&](const timeline::Statement& s) { out += "statement " + s.text; },
                   [&](const timeline::Output& o) { out += "output " + o.text; },
                   [&](const timeline::StringOp& s) {
                     // An operation on a string the trace gives no number; there is no id to
                     // print, so the word String stands in its place.
                     out += std::string("String ") + timeline::markOf(s.op) + " reads " +
                            std::to_string(s.reads);
                   },
                   [&](const timeline::OnString& o) {
                     // The mark is made a string of one character first, since a char added to the
                     // literal " #" would be pointer arithmetic and not text.
                     out += std::string(1, timeline::markOf(o.op)) + " #" + std::to_string(o.self);
                   },
                   [&](const timeline::FromSource& f) {
                     // The reads are the characters read from the source on the lines right after
                     // this one. They are folded into this event, so those lines give none of
                     // their own.
                     out += std::string(1, timeline::markOf(f.op)) + " #" + std::to_string(f.self) +
                            " from #" + std::to_string(f.source) + " reads " +
                            std::to_string(f.reads);
                   },
                   [&](const timeline::Swap& s) {
                     out += "s #" + std::to_string(s.self) + " #" + std::to_string(s.other);
                   }},
               event.what);
    out += "\n";
  }
  return out;
}

// One run in the words of each build.
const char* const kUtf8 =
    "-- a copy\n"
    "构造函数 #1\n"
    "复制构造函数执行... #2 ← #1\n"
    "operator[]const执行 #1\n"
    "operator[]const执行 #1\n"
    "swap执行 #1 #2\n"
    "holds: operator=移动执行... #1 ← #2\n"
    "构造函数\n"
    "operator=执行...\n"
    "operator[]const执行\n"
    "析构函数 #2\n";
// Line for line the same run as kUtf8. The line numbers in kEvents come from these positions, so a
// line added to one trace must be added to all three.
const char* const kGbk =
    "-- a copy\n"
    "\xB9\xB9\xD4\xEC\xBA\xAF\xCA\xFD #1\n"  // 构造函数
    "\xB8\xB4\xD6\xC6\xB9\xB9\xD4\xEC\xBA\xAF\xCA\xFD\xD6\xB4\xD0\xD0... #2 \xA1\xFB #1\n"  // 复制…
    "operator[]const\xD6\xB4\xD0\xD0 #1\n"
    "operator[]const\xD6\xB4\xD0\xD0 #1\n"
    "swap\xD6\xB4\xD0\xD0 #1 #2\n"
    "holds: operator=\xD2\xC6\xB6\xAF\xD6\xB4\xD0\xD0... #1 \xA1\xFB #2\n"
    "\xB9\xB9\xD4\xEC\xBA\xAF\xCA\xFD\n"
    "operator=\xD6\xB4\xD0\xD0...\n"
    "operator[]const\xD6\xB4\xD0\xD0\n"
    "\xCE\xF6\xB9\xB9\xBA\xAF\xCA\xFD #2\n";  // 析构函数
std::string englishTrace() {
  // The word that joins a string to its source, with its spaces and the '#', so that each use
  // below adds only the source's number.
  const std::string from = " " + english("from") + " #";
  return "-- a copy\n" + english("text") + " #1\n" + english("copy") + " #2" + from + "1\n" +
         english("const-index") + " #1\n" + english("const-index") + " #1\n" + english("swap") +
         " #1 #2\nholds: " + english("move-assign") + " #1" + from + "2\n" + english("text") +
         "\n" + english("assign") + "\n" + english("const-index") + "\n" + english("destructor") +
         " #2\n";
}
const char* const kEvents =
    "1 statement a copy\n"
    "2 t #1\n"
    "3 c #2 from #1 reads 2\n"
    "6 s #1 #2\n"
    "7 output holds: \n"
    "7 M #1 from #2 reads 0\n"
    "8 String t reads 0\n"
    "9 String = reads 1\n"
    "11 x #2\n";

// The reader is not told which words or encoding to expect: it gets the text alone and must come
// to the same events for all three.
TEST(TimelineRead, HearsEveryBuildsWordsAlike) {
  EXPECT_EQ(eventsOf(kUtf8), kEvents);
  EXPECT_EQ(eventsOf(kGbk), kEvents);
  EXPECT_EQ(eventsOf(englishTrace()), kEvents);
}

TEST(TimelineRead, KeepsEachStringsRow) {
  timeline::Reading reading;
  // Asks the reader to keep the trace's lines too; their count is checked at the end.
  reading.lines = true;
  const timeline::Run run = timeline::read(kUtf8, reading);
  ASSERT_EQ(run.rows.size(), 2U);
  EXPECT_EQ(run.rows[0].id, 1U);
  EXPECT_EQ(run.rows[0].start, 1U);
  EXPECT_FALSE(run.rows[0].end);  // still alive
  EXPECT_EQ(run.rows[1].start, 2U);
  EXPECT_EQ(run.rows[1].end, 8U);
  EXPECT_TRUE(run.hasString);
  // Every line is kept, also the three reads that were folded into other events.
  EXPECT_EQ(run.lines.size(), 11U);
}

TEST(TimelineRead, LinesMayEndInCrLf) {
  std::string crlf;
  for (const char c : std::string(kUtf8)) {
    // The events must come out unchanged, so no CR may stay behind in the text of a statement or
    // of the program's output.
    crlf += c == '\n' ? "\r\n" : std::string(1, c);
  }
  EXPECT_EQ(eventsOf(crlf), kEvents);
}

TEST(TimelineRead, OnlyDashDashSpaceStartsAStatement) {
  // Two dashes without a space after them, or with one before them, are the program's output, and
  // the leading space is kept in its text. With nothing after the space, the statement is there
  // but empty.
  EXPECT_EQ(eventsOf("-- a\n--x\n--\n -- b\n-- \n"),
            "1 statement a\n2 output --x\n3 output --\n4 output  -- b\n5 statement \n");
}

TEST(TimelineRead, AReadCountsWithTheCopyOnlyRightAfterItAndFromItsSource) {
  // The read of #2 comes between the assignment and the read of #1, so neither is folded in: the
  // assignment keeps 0 reads and both reads stand as events.
  EXPECT_EQ(eventsOf("构造函数 #1\n构造函数 #2\noperator=执行... #2 ← #1\n"
                     "operator[]const执行 #2\noperator[]const执行 #1\n"),
            "1 t #1\n2 t #2\n3 = #2 from #1 reads 0\n4 r #2\n5 r #1\n");
  // Assigned to itself, a string reads nothing.
  EXPECT_EQ(eventsOf("构造函数 #1\noperator=执行... #1 ← #1\noperator[]const执行 #1\n"),
            "1 t #1\n2 = #1 from #1 reads 0\n3 r #1\n");
}

TEST(TimelineRead, NumbersTooLargeForAStringAreTheProgramsOwnText) {
  // The number is 2^64, one more than 64 bits hold. No operation's words stand before it here, so
  // it is plain output; after such words the same number is refused, as a case of the next test
  // shows.
  EXPECT_EQ(eventsOf("seat #18446744073709551616\n"), "1 output seat #18446744073709551616\n");
}

// Each line that no picture can place, refused with its number.
TEST(TimelineRead, RefusesWhatNoPictureCanPlace) {
  const struct {
    const char* trace;
    const char* why;
  } cases[] = {
      {"构造函数 #1\n析构函数 #9\n",
       "line 2: #9 ends, but no line built it (for a part of a trace, give --partial)"},
      {"构造函数 #1\n析构函数 #1\noperator[]执行 #1\n", "line 3: #1 is used after its end"},
      {"构造函数 #1\n默认构造函数 #1\n", "line 2: #1 is built a second time"},
      {"复制构造函数执行... #2 ← #7\n",
       "line 1: #7 was never built (for a part of a trace, give --partial)"},
      {"构造函数 #1\noperator=执行... #1 ← #7\n",
       "line 2: #7 was never built (for a part of a trace, give --partial)"},
      {"构造函数 #1\noperator=移动执行... #7 ← #1\n",
       "line 2: #7 was never built (for a part of a trace, give --partial)"},
      {"构造函数 #1\nswap执行 #1 #7\n",
       "line 2: #7 was never built (for a part of a trace, give --partial)"},
      {"构造函数 #1\n构造函数 #2\n析构函数 #2\noperator=执行... #1 ← #2\n",
       "line 4: #2 is used after its end"},
      {"构造函数 #1\n构造函数 #2\n析构函数 #2\nswap执行 #2 #1\n",
       "line 4: #2 is used after its end"},
      {"构造函数 #1\n析构函数",
       "line 2: the last line is cut short: it has no line end (for a part of a trace, give "
       "--partial)"},
      {"构造函数 #18446744073709551616\n", "line 1: its number is larger than any string's"},
      {"构造函数 #1\n析构函数 #1 @ a.cpp:99999999999999999999999\n",
       "line 2: the line of code it names has a number larger than any line's"},
  };
  for (const auto& c : cases) {
    try {
      // Only the exception matters, so the result is dropped. Getting past this call is a failure,
      // but one that lets the remaining cases run.
      timeline::read(c.trace);
      ADD_FAILURE() << "read, not refused: " << c.trace;
    } catch (const timeline::Unplaceable& refused) {
      EXPECT_STREQ(refused.what(), c.why) << c.trace;
    }
  }
}

TEST(TimelineRead, HearsThePlaceALineNames) {
  const std::string placed =
      "构造函数 #1 @ lessons/a.cpp:12\n"
      "hello @ x.cpp:3\n"
      "复制构造函数执行... #2 ← #1 @ /src/a b.cpp:13\n"
      "operator[]const执行 #1 @ lessons/a.cpp:13\n"
      "析构函数 #2 @ :4\n"
      "析构函数 #1 @ a.cpp:x\n"
      "析构函数 #1 @ a.cpp\n";
  const timeline::Run run = timeline::read(placed);
  ASSERT_EQ(run.events.size(), 6U);
  ASSERT_TRUE(run.events[0].place);
  EXPECT_EQ(run.events[0].place->file, "lessons/a.cpp");
  EXPECT_EQ(run.events[0].place->line, 12U);
  EXPECT_FALSE(run.events[1].place);  // the program's own text, place and all
  EXPECT_EQ(std::get<timeline::Output>(run.events[1].what).text, "hello @ x.cpp:3");
  EXPECT_EQ(run.events[2].place->file, "/src/a b.cpp");
  EXPECT_EQ(std::get<timeline::FromSource>(run.events[2].what).reads, 1U);
  // No file, or no number: no place, and the line is the program's own.
  EXPECT_TRUE(std::holds_alternative<timeline::Output>(run.events[3].what));
  EXPECT_TRUE(std::holds_alternative<timeline::Output>(run.events[4].what));
  EXPECT_TRUE(std::holds_alternative<timeline::Output>(run.events[5].what));
  // A row also keeps the place of the line that built its string.
  ASSERT_TRUE(run.rows[0].built);
  EXPECT_EQ(run.rows[0].built->line, 12U);
  EXPECT_EQ(run.rows[1].built->line, 13U);
}

TEST(TimelineRead, ReadsAPlacedTraceAsTheSameRun) {
  std::string placed;
  for (std::size_t at = 0, line = 1; at < std::string(kUtf8).size(); ++line) {
    const std::string text(kUtf8);
    // kUtf8 must end in a line end. Without one, find would give npos, end + 1 would wrap to 0 and
    // the loop would start over without end.
    const std::size_t end = text.find('\n', at);
    placed += text.substr(at, end - at);
    if (timeline::hear(text.substr(at, end - at)).said) {
      placed += " @ lesson.cpp:" + std::to_string(line);
    }
    placed += "\n";
    at = end + 1;
  }
  EXPECT_EQ(eventsOf(placed), kEvents);
}

// A part of a trace: its strings may have been built before it, and its last
// line may be cut short.
TEST(TimelineRead, ReadsAPartOfATrace) {
  timeline::Reading part;
  part.partial = true;
  const timeline::Run run = timeline::read(
      "operator[]const执行 #8\n析构函数 #9\n复制构造函数执行... #10 ← #8\n析构函数 #8", part);
  // The rows are #8, #9 and #10. A string built before the part has no event for its building, so
  // #8 starts at event 0.
  ASSERT_EQ(run.rows.size(), 3U);
  EXPECT_TRUE(run.rows[0].before);  // #8, used first
  EXPECT_EQ(run.rows[0].start, 0U);
  EXPECT_TRUE(run.rows[1].before);  // #9, ended first
  EXPECT_EQ(run.rows[1].end, 1U);
  EXPECT_FALSE(run.rows[2].before);  // #10, built here
  EXPECT_TRUE(run.cut);
  // The cut line is not read: "#8" may be the start of "#81".
  EXPECT_EQ(run.events.size(), 3U);
  // The cut line would have ended #8, so its row stays open.
  EXPECT_FALSE(run.rows[0].end);
  // Reading a part does not by itself mark the run as cut; this trace has its last line end.
  EXPECT_FALSE(timeline::read("构造函数 #1\n", part).cut);
}

TEST(TimelineRead, ReadsTheLinesItIsGiven) {
  timeline::Reading lines;
  // Both bounds are included and count from 1, and the events keep the line numbers of the whole
  // trace.
  lines.first = 2;
  lines.last = 3;
  const timeline::Run run =
      timeline::read("构造函数 #1\n构造函数 #2\n析构函数 #1\n析构函数 #2\n", lines);
  ASSERT_EQ(run.events.size(), 2U);
  EXPECT_EQ(run.events[0].line, 2U);
  EXPECT_EQ(run.events[1].line, 3U);
  ASSERT_EQ(run.rows.size(), 2U);
  EXPECT_TRUE(run.rows[0].before);
  EXPECT_FALSE(run.rows[1].end);
  // Taken from the middle, a line cut short at the end is not read at all.
  lines.last = 2;
  EXPECT_FALSE(timeline::read("构造函数 #1\n构造函数 #2\n析构", lines).cut);
}

TEST(TimelineRead, ReadsEveryLineEndAndAByteOrderMark) {
  std::string lf;
  std::string cr;
  std::string crcrlf;
  for (const char c : std::string(kUtf8)) {
    lf += c;
    cr += c == '\n' ? '\r' : c;
    // CR CR LF must count as one line end; counted as two, it would shift every line number after
    // the first.
    crcrlf += c == '\n' ? std::string("\r\r\n") : std::string(1, c);
  }
  EXPECT_EQ(eventsOf(cr), kEvents);
  EXPECT_EQ(eventsOf(crcrlf), kEvents);
  EXPECT_EQ(eventsOf("\xEF\xBB\xBF" + lf), kEvents);
}

TEST(TimelineRead, SaysWhatItCannotRead) {
  // The traces hold NUL bytes, so each is built with its length; made from the pointer alone it
  // would stop at the first NUL. The UTF-32 mark begins with the same two bytes as the UTF-16 one,
  // so the two after them decide between the cases. The third trace has no mark and is refused at
  // the line that holds the NUL.
  const struct {
    std::string trace;
    const char* why;
  } cases[] = {
      {std::string("\xFF\xFE-\0-\0\n\0", 7),
       "line 1: the trace is UTF-16 (it starts with a UTF-16 byte order mark); read it as UTF-8, "
       "as `iconv -f UTF-16 -t UTF-8` gives it"},
      {std::string("\xFF\xFE\0\0-\0\0\0", 8),
       "line 1: the trace is UTF-32 (it starts with a UTF-32 byte order mark); read it as UTF-8, "
       "as `iconv -f UTF-32 -t UTF-8` gives it"},
      {std::string("ok\n-\0\n\0", 7),
       "line 2: it holds a NUL byte, which no text does (a UTF-16 or UTF-32 trace? read it as "
       "UTF-8, as `iconv -f UTF-16 -t UTF-8`, or -f UTF-32, gives it)"},
  };
  for (const auto& c : cases) {
    try {
      timeline::read(c.trace);
      ADD_FAILURE() << "read, not refused";
    } catch (const timeline::Unplaceable& refused) {
      EXPECT_STREQ(refused.what(), c.why);
    }
  }
  // A trace without any operation is not refused; heardTrace alone tells it apart. An operation
  // after the program's own text on the same line is enough to set it.
  EXPECT_FALSE(timeline::read("hello\n").heardTrace);
  EXPECT_TRUE(timeline::read("hello 构造函数\n").heardTrace);
}

}  // namespace
