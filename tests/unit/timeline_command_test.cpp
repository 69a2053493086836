// counted-string-timeline's command line on real files: what it draws, what
// it refuses, and what it says.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "command.hpp"
#include "command_run.hpp"

namespace {

using command_run::contents;
using command_run::input;
using command_run::Ran;

// The file-stream form, for tests that need an input or output of their own, such as a folder or a
// full device. The caller opens and closes both files. With `out` left null, the tests read the
// picture from the result's `out`.
Ran run(std::vector<const char*> args, std::FILE* in, std::FILE* out = nullptr) {
  return command_run::run(timeline::runCommand, "counted-string-timeline", std::move(args), in,
                          out);
}

// Takes the trace as text: `input` turns it into a file, which is closed only after the command
// has run. Passing `in`, a `FILE*`, selects the overload above, so this does not call itself.
Ran run(std::vector<const char*> args, const std::string& trace) {
  std::FILE* const in = input(trace);
  Ran ran = run(std::move(args), in);
  std::fclose(in);
  return ran;
}

// Replaces whatever the file held. Binary mode keeps "\n" one byte on every platform, so a trace
// reaches the command byte for byte. The folder must exist already, since fopen creates only the
// file.
void writeFile(const std::string& name, const std::string& text) {
  std::FILE* const file = std::fopen(name.c_str(), "wb");
  std::fwrite(text.data(), 1, text.size(), file);
  std::fclose(file);
}

// A file that cannot be opened reads as "", so a search for expected text fails in its test
// instead of reading through a null pointer. Missing and empty files look alike here, which is why
// tests of absence ask `std::filesystem::exists`.
std::string readFile(const std::string& name) {
  std::FILE* const file = std::fopen(name.c_str(), "rb");
  if (file == nullptr) {
    return "";
  }
  std::string text = contents(file);
  std::fclose(file);
  return text;
}

// A book's files: a lecture of one step, a lesson's source, its trace, its
// transcript, the table of its classes and its checker's report; and the
// book's folder.
struct Book {
  // `bookFiles` fills these fields by position, and all are strings, so a reordering here compiles
  // but mixes up the paths unless the initializer changes with it.
  std::string lecture;
  std::string source;
  std::string trace;
  std::string notes;
  std::string members;
  std::string report;
  // The folder the command writes into: a page for the lesson, lesson.html, and index.html. The
  // other paths are inputs.
  std::string folder;
};

// A book's files, in a folder of the test's own, since tests may run side by
// side; its lesson's run traced as `run`.
Book bookFiles(const std::string& run = "构造函数 #1\n") {
  // The folder takes the running test's name, as in timeline-book-WritesABookOfItsLessons. Outside
  // a running test `current_test_info()` is null, so call this only from a test's body.
  const std::string root = ::testing::TempDir() + "timeline-book-" +
                           ::testing::UnitTest::GetInstance()->current_test_info()->name();
  Book book{root + "/lecture.md", root + "/lesson.cpp",     root + "/lesson.trace",
            root + "/lesson.t",   root + "/lesson.members", root + "/lesson.report",
            root + "/book"};
  // Clears what an earlier run left. A stale index.html would otherwise fail the tests that expect
  // none, and could satisfy the one that reads it. A folder that does not exist is no error.
  std::filesystem::remove_all(root);
  // The book's folder lies inside the root, so this creates both, and must come before the files
  // below are written into the root.
  std::filesystem::create_directories(book.folder);
  // The row supplies what the pages show: 7 and `lesson` become "Step 7: lesson", and the last
  // cell becomes the "all" after the link in the index.
  writeFile(book.lecture, "| 7 | [`lesson`](../lessons/lesson.cpp) | | all |\n");
  writeFile(book.source, "int main() {}\n");
  writeFile(book.trace, run);
  writeFile(book.notes, "It explains.\n\n  $ lesson\n");
  // The angle brackets are there to be escaped: the page must show them as &lt; and &gt;.
  writeFile(book.members, "class A<int> (line 1)\n");
  writeFile(book.report, "==1== all is well\n");
  return book;
}

TEST(TimelineCommand, DrawsWhatItReads) {
  const Ran ran = run({"--text"}, "构造函数 #1\n");
  EXPECT_EQ(ran.status, 0);
  // Twelve bytes are four spaces, "#1", the newline and five spaces of the next row: the heading
  // and the start of the drawing. The rest of the picture is left open.
  EXPECT_EQ(ran.out.substr(0, 12), "    #1\n     ");
  EXPECT_EQ(ran.err, "");
}

TEST(TimelineCommand, ReportsALineItCannotPlaceAndDrawsNothing) {
  const Ran ran = run({}, "析构函数 #3\n");
  EXPECT_EQ(ran.status, 1);
  EXPECT_EQ(ran.out, "");
  EXPECT_EQ(ran.err,
            "counted-string-timeline: line 1: #3 ends, but no line built it (for a part of a "
            "trace, give --partial)\n");
}

TEST(TimelineCommand, DrawsAPartOfATrace) {
  // Two strings are built and ended in four whole lines; the fifth breaks off before its number
  // and newline.
  const std::string trace = "构造函数 #1\n构造函数 #2\n析构函数 #1\n析构函数 #2\n析构函数";
  const Ran partial = run({"--text", "--partial"}, trace);
  EXPECT_EQ(partial.status, 0) << partial.err;
  EXPECT_NE(partial.out.find("the trace is cut short here"), std::string::npos);
  const Ran lines = run({"--text", "--lines", "3-4"}, trace);
  EXPECT_EQ(lines.status, 0) << lines.err;
  EXPECT_NE(lines.out.find("built before this part of the trace"), std::string::npos);
  EXPECT_EQ(lines.out.find("cut short"), std::string::npos);
  const Ran strings = run({"--text", "--strings", "2", "--lines", "2-"}, trace);
  EXPECT_EQ(strings.status, 0) << strings.err;
  EXPECT_EQ(strings.out.find("#1"), std::string::npos);
  EXPECT_NE(strings.out.find("#2"), std::string::npos);
}

TEST(TimelineCommand, SumsUpAPictureTooLargeToReadButWithFull) {
  std::string trace;
  // Fifty strings exceed the limit of 40, while fifty events stay well under 400, so the count of
  // strings alone brings on the summary.
  for (int id = 1; id <= 50; ++id) {
    trace += "构造函数 #" + std::to_string(id) + "\n";
  }
  const Ran summed = run({}, trace);
  // A summary still counts as success; the reason for it goes to standard error, apart from the
  // picture.
  EXPECT_EQ(summed.status, 0);
  EXPECT_NE(summed.out.find("class=\"timeline summary\""), std::string::npos);
  EXPECT_EQ(summed.err,
            "counted-string-timeline: the picture would be too large to read (50 events, 50 "
            "strings; as SVG, a picture is read with at most 400 events and 40 strings), so "
            "this is a summary of the run: draw a part of it with --lines FROM-TO, --strings "
            "LIST or --follow N, count it by line of code with counted-string-profile, or draw "
            "it whole with --full, up to 256 MB\n");
  const Ran full = run({"--full"}, trace);
  EXPECT_EQ(full.err, "");
  EXPECT_NE(full.out.find("data-string=\"50\""), std::string::npos);
}

TEST(TimelineCommand, SaysWhenTheInputHoldsNoTraceLine) {
  // Input without a trace line is a success with a remark, unlike input with no bytes at all,
  // which ends with status 1.
  const Ran ran = run({"--text"}, "hello\n");
  EXPECT_EQ(ran.status, 0);
  EXPECT_EQ(ran.err,
            "counted-string-timeline: no trace line found: the input holds no line of String's "
            "or MovableString's\n");
}

// --follow N draws the strings of #N's value in both pictures, keeping the
// lines of code their rows were built at; a number that no string has is
// refused.
TEST(TimelineCommand, FollowsOneValue) {
  // #3 is a copy of #1, and #2 has nothing to do with either. Following 3 must reach back to its
  // source, and following 1 must reach forward to its copy; both leave #2 out.
  const std::string trace =
      "构造函数 #1 @ a.cpp:1\n构造函数 #2 @ a.cpp:2\n复制构造函数执行... #3 ← #1 @ a.cpp:3\n"
      "operator[]const执行 #1 @ a.cpp:3\n";
  const Ran text = run({"--text", "--follow", "3"}, trace);
  EXPECT_EQ(text.status, 0) << text.err;
  EXPECT_EQ(text.out.substr(0, text.out.find('\n')), "    #1  #3");
  EXPECT_NE(text.out.find("@3"), std::string::npos) << text.out;
  const Ran svg = run({"--follow", "1"}, trace);
  EXPECT_NE(svg.out.find("data-string=\"3\""), std::string::npos);
  EXPECT_EQ(svg.out.find("data-string=\"2\""), std::string::npos);
  // A well-formed number that the trace lacks gives status 1, as only the trace can show it wrong.
  // The "x" below is wrong on the command line itself and gives 2.
  const Ran none = run({"--follow", "9"}, trace);
  EXPECT_EQ(none.status, 1);
  EXPECT_EQ(none.err, "counted-string-timeline: --follow 9: the trace has no string #9\n");
  EXPECT_EQ(run({"--follow", "x"}, trace).status, 2);
}

// A --source folder that holds none of the trace's files says so; one
// that holds one of them does not.
TEST(TimelineCommand, SaysWhenTheSourceFolderHoldsNoneOfItsFiles) {
  const std::string trace = "构造函数 #1 @ a.cpp:1\n构造函数 #2 @ b.cpp:1\n";
  const Ran wrong = run({"--source", "no-such-folder"}, trace);
  EXPECT_EQ(wrong.status, 0);
  EXPECT_EQ(wrong.err,
            "counted-string-timeline: --source no-such-folder holds none of the files the trace "
            "names (a.cpp, b.cpp), so no line's code is shown\n");
  // Only b.cpp is put here, so a.cpp stays missing: one file found is enough to silence the
  // message.
  const std::string folder = ::testing::TempDir() + "one-source";
  std::filesystem::create_directories(folder);
  writeFile(folder + "/b.cpp", "int b;\n");
  EXPECT_EQ(run({"--source", folder.c_str()}, trace).err, "");
}

// An empty input says so, whatever it is asked to draw: --lines is not to
// blame for it.
TEST(TimelineCommand, SaysThatAnEmptyTraceIsEmpty) {
  // The first element spells out its type so that the list's element type can be deduced; the
  // plain braces after it then convert to it.
  for (const std::vector<const char*>& args :
       {std::vector<const char*>{}, {"--text"}, {"--lines", "1-3"}}) {
    const Ran ran = run(args, "");
    EXPECT_EQ(ran.status, 1);
    EXPECT_EQ(ran.out, "");
    EXPECT_EQ(ran.err, "counted-string-timeline: the trace is empty\n");
  }
}

TEST(TimelineCommand, FailsWhereItCannotReadOrWrite) {
#if defined(_WIN32)
  // GTEST_SKIP returns from the test, so nothing below runs on Windows.
  GTEST_SKIP() << "a folder to read and /dev/full to write are POSIX's";
#endif
  // A folder opens for reading, and the failure comes only with the first read. The command must
  // tell that error from an input that is merely empty.
  std::FILE* const folder = std::fopen("/", "r");
  ASSERT_NE(folder, nullptr);
  const Ran unread = run({}, folder);
  std::fclose(folder);
  EXPECT_EQ(unread.status, 1);
  // `rfind` with position 0 tests for a prefix, leaving the system's own reason after the colon
  // open.
  EXPECT_EQ(
      unread.err.rfind("counted-string-timeline: cannot read the trace on standard input: ", 0), 0U)
      << unread.err;

  // /dev/full opens normally and refuses the data with "no space left". As stdio buffers output,
  // the error may not show until the flush, so the command has to check that too.
  std::FILE* const full = std::fopen("/dev/full", "w");
  ASSERT_NE(full, nullptr);
  std::FILE* const in = input("构造函数 #1\n");
  const Ran unwritten = run({}, in, full);
  std::fclose(in);
  std::fclose(full);
  EXPECT_EQ(unwritten.status, 1);
  EXPECT_EQ(unwritten.err,
            "counted-string-timeline: cannot write the picture on standard output: No space left "
            "on device\n");

  // A complete book, so that in each of the two runs below just one path is wrong and the message
  // can only be about that one.
  const Book book = bookFiles();
  const Ran noSource = run({"--book", book.lecture.c_str(), book.folder.c_str(), "--lesson",
                            "/no/such/source.cpp", book.trace.c_str()},
                           "");
  EXPECT_EQ(noSource.status, 1);
  EXPECT_EQ(
      noSource.err,
      "counted-string-timeline: cannot read /no/such/source.cpp: No such file or directory\n");
  // The message names lesson.html, not index.html: the lesson's page is the first write to fail.
  const Ran noFolder = run({"--book", book.lecture.c_str(), "/no/such/book", "--lesson",
                            book.source.c_str(), book.trace.c_str()},
                           "");
  EXPECT_EQ(noFolder.status, 1);
  EXPECT_EQ(noFolder.err,
            "counted-string-timeline: cannot write /no/such/book/lesson.html: No such file or "
            "directory\n");
}

TEST(TimelineCommand, WritesABookOfItsLessons) {
  const Book book = bookFiles();
  // --notes, --members and --report stand after the --lesson they belong to; before any lesson
  // they are refused. The pages go to the folder, so standard output stays empty.
  const Ran ran =
      run({"--book", book.lecture.c_str(), book.folder.c_str(), "--lesson", book.source.c_str(),
           book.trace.c_str(), "--notes", book.notes.c_str(), "--members", book.members.c_str(),
           "--report", book.report.c_str(), "--left-out", "other", "the reason"},
          "");
  EXPECT_EQ(ran.status, 0) << ran.err;
  EXPECT_EQ(ran.out, "");
  EXPECT_EQ(ran.err, "");
  const std::string page = readFile(book.folder + "/lesson.html");
  EXPECT_NE(page.find("<h1>Step 7: lesson</h1>"), std::string::npos) << page;
  EXPECT_NE(page.find("<p>It explains.</p>"), std::string::npos);
  EXPECT_NE(page.find("<pre>class A&lt;int&gt; (line 1)\n</pre>"), std::string::npos);
  EXPECT_NE(page.find("<pre>==1== all is well\n</pre>"), std::string::npos);
  EXPECT_NE(page.find(">int main() {}</span>"), std::string::npos);
  EXPECT_NE(page.find("<td>构造函数 #1</td>"), std::string::npos);
  const std::string index = readFile(book.folder + "/index.html");
  EXPECT_NE(index.find("<li><a href=\"lesson.html\">Step 7: lesson</a>: all</li>"),
            std::string::npos)
      << index;
  EXPECT_NE(index.find("as the reason: <span>other</span>."), std::string::npos);
}

TEST(TimelineCommand, NamesATraceItCannotDrawInABook) {
  const Book book = bookFiles("析构函数 #3\n");
  const Ran ran = run({"--book", book.lecture.c_str(), book.folder.c_str(), "--lesson",
                       book.source.c_str(), book.trace.c_str()},
                      "");
  EXPECT_EQ(ran.status, 1);
  // The message puts the trace's path before the line number, since a book can read several traces
  // and the number alone would not tell which.
  EXPECT_EQ(ran.err, "counted-string-timeline: " + book.trace +
                         ": line 1: #3 ends, but no line built it (for a part of a trace, give "
                         "--partial)\n");
  // A failed run leaves no index. `bookFiles` emptied the folder first, so a file found here could
  // only come from this run.
  EXPECT_FALSE(std::filesystem::exists(book.folder + "/index.html"));
}

// Every lesson writes its statements, so an empty trace is a run that went
// wrong: refused, as the picture of one is, naming the lesson.
TEST(TimelineCommand, RefusesALessonWhoseTraceIsEmpty) {
  const Book book = bookFiles("");
  const Ran ran = run({"--book", book.lecture.c_str(), book.folder.c_str(), "--lesson",
                       book.source.c_str(), book.trace.c_str()},
                      "");
  EXPECT_EQ(ran.status, 1);
  EXPECT_EQ(ran.err, "counted-string-timeline: " + book.trace +
                         ": the trace of the lesson lesson is empty\n");
  EXPECT_FALSE(std::filesystem::exists(book.folder + "/index.html"));
  EXPECT_FALSE(std::filesystem::exists(book.folder + "/lesson.html"));
}

TEST(TimelineCommand, GivesItsUsageOnStandardOutputWhereverHelpStands) {
  // The second command line holds an unknown option before --help; help still wins, with status 0
  // and nothing on standard error.
  for (const std::vector<const char*>& args :
       {std::vector<const char*>{"--help"}, std::vector<const char*>{"--bogus", "--help"}}) {
    const Ran ran = run(args, "");
    EXPECT_EQ(ran.status, 0);
    EXPECT_EQ(ran.out.rfind("usage: counted-string-timeline [--text] [OPTION...] < TRACE\n", 0),
              0U);
    EXPECT_EQ(ran.err, "");
  }
}

TEST(TimelineCommand, ChoosesStringsUpToTheLargestNumber) {
  // This is 2^64 - 1, the largest 64-bit number. A loop that counts up to and including it would
  // wrap to 0 and never end, so the range of two that stops there checks the boundary.
  const std::string largest = "18446744073709551615";
  const std::string range = "18446744073709551614-" + largest;
  const Ran ran =
      run({"--text", "--strings", range.c_str()}, "构造函数 #" + largest + "\n构造函数 #1\n");
  EXPECT_EQ(ran.status, 0) << ran.err;
  EXPECT_NE(ran.out.find("#" + largest), std::string::npos);
  // The newline matters: "#1" alone also begins the largest number's own label and would be found
  // there.
  EXPECT_EQ(ran.out.find("#1\n"), std::string::npos);
  // A choice of none of the run's strings is refused, as --follow's is.
  for (const char* list : {"99", "0", "2-4,7"}) {
    // The second line builds a string without a number, and choosing 0 must not select it.
    const Ran none = run({"--text", "--strings", list}, "构造函数 #1\n构造函数\n");
    EXPECT_EQ(none.status, 1);
    EXPECT_EQ(none.out, "");
    EXPECT_EQ(none.err, "counted-string-timeline: --strings " + std::string(list) +
                            ": the trace has none of these strings\n");
  }
}

TEST(TimelineCommand, RefusesAnyOtherCommandLineWithItsUsage) {
  // `why` is the text expected after "its command line holds ". Among the near misses, 1-1000001
  // is one string over the allowed range, and 5-0 is refused for its order although 0-3 is refused
  // for counting from 0.
  const struct {
    std::vector<const char*> args;
    const char* why;
  } cases[] = {
      {{"--svg"}, "what it does not take: '--svg'"},
      {{"--text", "x"}, "what it does not take: 'x'"},
      {{"--book", "lecture.md"}, "--book without its LECTURE and FOLDER"},
      {{"--book", "lecture.md", "book", "--lesson", "a.cpp"},
       "--lesson without its SOURCE and TRACE"},
      {{"--book", "lecture.md", "book", "--left-out", "a"},
       "--left-out without its LESSON and WHY"},
      {{"--text", "--book", "lecture.md", "book"},
       "a picture's option with --book, which draws each run whole"},
      {{"--book", "lecture.md", "book", "--lines", "1-2"},
       "a picture's option with --book, which draws each run whole"},
      {{"--book", "lecture.md", "book", "--notes", "a.t", "--lesson", "a.cpp", "a.trace"},
       "--notes before any --lesson"},
      {{"--book", "lecture.md", "book", "--members", "a.members"}, "--members before any --lesson"},
      {{"--lines", "0-3"}, "--lines with '0-3', where FROM-TO is wanted, lines counted from 1"},
      {{"--lines", "5-3"}, "--lines with '5-3', whose FROM is after its TO"},
      {{"--lines", "5-0"}, "--lines with '5-0', whose FROM is after its TO"},
      {{"--lines", "3"}, "--lines with '3', where FROM-TO is wanted, lines counted from 1"},
      {{"--lines"}, "--lines without its value"},
      {{"--strings", "3,,5"},
       "--strings with '3,,5', where numbers and ranges are wanted, as 3,5-9, a range of at most "
       "1000000 strings"},
      {{"--strings", "x"},
       "--strings with 'x', where numbers and ranges are wanted, as 3,5-9, a range of at most "
       "1000000 strings"},
      {{"--strings", "1-1000001"},
       "--strings with '1-1000001', where numbers and ranges are wanted, as 3,5-9, a range of at "
       "most 1000000 strings"},
      {{"--lesson", "a.cpp", "a.trace"}, "a book's option without --book"},
      {{"--left-out", "a", "why"}, "a book's option without --book"},
  };
  for (const auto& c : cases) {
    const Ran ran = run(c.args, "");
    // Status 2 marks a command line that cannot be understood; 1 is for a run that fails on its
    // files or its trace.
    EXPECT_EQ(ran.status, 2) << c.why;
    const std::string said =
        std::string("counted-string-timeline: its command line holds ") + c.why + "\n";
    // Only the start is compared, because the usage follows the reason on the same stream.
    EXPECT_EQ(ran.err.substr(0, said.size()), said);
    EXPECT_NE(ran.err.find("usage: counted-string-timeline [--text] [OPTION...] < TRACE\n"),
              std::string::npos);
    EXPECT_NE(ran.err.find("reads on standard input"), std::string::npos);
  }
}

}  // namespace
