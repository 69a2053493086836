// The profile: what result at each line of code, counted from a trace, by
// statement where it names none; its difference of two traces, its three
// forms, and its command line.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "command_run.hpp"
#include "profile.hpp"
#include "profile_command.hpp"
#include "trace.hpp"

namespace {

using timeline::Profile;
using timeline::Profiler;

Profile profileOfLines(const std::string& trace) {
  Profiler profiler;
  std::size_t at = 0;
  std::size_t number = 0;
  for (std::size_t end = trace.find('\n'); end != std::string::npos; end = trace.find('\n', at)) {
    profiler.line(++number, std::string_view(trace).substr(at, end - at));
    at = end + 1;
  }
  return profiler.done();
}

// A profile's rows as CSV: the plainest form to compare.
std::string csvOf(const std::string& trace) { return timeline::profileCsv(profileOfLines(trace)); }

const char* const kHeading =
    "file,line,builds,copies,reads,moves,copy_assignments,move_assignments,swaps,ends,members\n";

// Each operation counts in its column, at its place; the modifiable
// operator[] in none.
TEST(TimelineProfile, EachOperationCountsInItsColumn) {
  const struct {
    const char* line;
    const char* row;
  } cases[] = {
      {"默认构造函数 #1 @ a.cpp:3", "a.cpp,3,1,0,0,0,0,0,0,0,"},
      {"构造函数 #1 @ a.cpp:3", "a.cpp,3,1,0,0,0,0,0,0,0,"},
      {"构造函数 @ a.cpp:3", "a.cpp,3,1,0,0,0,0,0,0,0,"},
      {"复制构造函数执行... #2 ← #1 @ a.cpp:3", "a.cpp,3,0,1,0,0,0,0,0,0,"},
      {"复制构造函数执行... @ a.cpp:3", "a.cpp,3,0,1,0,0,0,0,0,0,"},
      {"operator[]const执行 #1 @ a.cpp:3", "a.cpp,3,0,0,1,0,0,0,0,0,"},
      {"operator[]const执行 @ a.cpp:3", "a.cpp,3,0,0,1,0,0,0,0,0,"},
      {"移动构造函数执行... #2 ← #1 @ a.cpp:3", "a.cpp,3,0,0,0,1,0,0,0,0,"},
      {"operator=执行... #2 ← #1 @ a.cpp:3", "a.cpp,3,0,0,0,0,1,0,0,0,"},
      {"operator=移动执行... #2 ← #1 @ a.cpp:3", "a.cpp,3,0,0,0,0,0,1,0,0,"},
      {"swap执行 #1 #2 @ a.cpp:3", "a.cpp,3,0,0,0,0,0,0,1,0,"},
      {"析构函数 #1 @ a.cpp:3", "a.cpp,3,0,0,0,0,0,0,0,1,"},
  };
  for (const auto& one : cases) {
    EXPECT_EQ(csvOf("-- s\n" + std::string(one.line) + "\n"),
              kHeading + std::string(one.row) + "\n")
        << one.line;
  }
  const Profile index = profileOfLines("operator[]执行 #1 @ a.cpp:3\n");
  EXPECT_TRUE(index.heardTrace);
  EXPECT_TRUE(index.rows.empty());
}

// Most characters read first, then the lines of code in their files'
// order; each place once, over every time it result; the program's own text
// before a trace line, " @ " in it, does not hide the line.
TEST(TimelineProfile, RowsByCharactersReadThenPlace) {
  const std::string trace =
      "构造函数 #1 @ b.cpp:2\n"
      "构造函数 #2 @ a.cpp:10\n"
      "x @ y: 构造函数 #3 @ a.cpp:9\n"
      "复制构造函数执行... #4 ← #1 @ b.cpp:7\n"
      "operator[]const执行 #1 @ b.cpp:7\n"
      "复制构造函数执行... #5 ← #4 @ b.cpp:7\n"
      "operator[]const执行 #4 @ b.cpp:7\n"
      "operator=执行... #5 ← #1 @ a.cpp:10\n";
  EXPECT_EQ(csvOf(trace), std::string(kHeading) +
                              "b.cpp,7,0,2,2,0,0,0,0,0,\n"
                              "a.cpp,9,1,0,0,0,0,0,0,0,\n"
                              "a.cpp,10,1,0,0,0,1,0,0,0,\n"
                              "b.cpp,2,1,0,0,0,0,0,0,0,\n");
}

// A trace that names no line of code is counted by statement, each once
// over every time it result, the lines before the first in a row of their own;
// one that names some counts the others in a row of their own.
TEST(TimelineProfile, ByStatementWhereNoLineIsNamed) {
  const Profile byStatement = profileOfLines(
      "构造函数 #1\n-- a = b;\noperator=执行... #1 ← #1\n-- c;\n析构函数 #1\n-- a = b;\n"
      "构造函数 #2\noperator=执行... #2 ← #2\n");
  EXPECT_FALSE(byStatement.byPlace);
  EXPECT_EQ(timeline::profileCsv(byStatement),
            "statement,builds,copies,reads,moves,copy_assignments,move_assignments,swaps,ends\n"
            "(before the first statement),1,0,0,0,0,0,0,0\n"
            "-- a = b;,1,0,0,0,2,0,0,0\n"
            "-- c;,0,0,0,0,0,0,0,1\n");
  const Profile mixed = profileOfLines("构造函数\n构造函数 #1 @ a.cpp:1\n析构函数 #1\n");
  EXPECT_TRUE(mixed.byPlace);
  EXPECT_EQ(mixed.unplaced, 2U);
  EXPECT_EQ(timeline::profileCsv(mixed),
            std::string(kHeading) + "a.cpp,1,1,0,0,0,0,0,0,0,\n,,1,0,0,0,0,0,0,1,\n");
  EXPECT_FALSE(profileOfLines("hello\n").heardTrace);
}

// A place counts under itself: a trace line names one line of code, the
// statement. Extend here when a line placed " @ FILE:M from :N" is read:
// it counts under FILE:N, with the member's line FILE:M beside it.
TEST(TimelineProfile, APlaceCountsUnderItsStatement) {
  const timeline::Counted own = timeline::statementOf(timeline::Place{"a.cpp", 12, {}});
  EXPECT_EQ(own.statement.file, "a.cpp");
  EXPECT_EQ(own.statement.line, 12U);
  EXPECT_FALSE(own.member.has_value());
  // A special member's line counts under the statement that called it.
  const timeline::Counted member =
      timeline::statementOf(timeline::Place{"a.hpp", 21, counted::trace::SourceLine{"a.cpp", 47}});
  EXPECT_EQ(member.statement.file, "a.cpp");
  EXPECT_EQ(member.statement.line, 47U);
  ASSERT_TRUE(member.member.has_value());
  EXPECT_EQ(member.member->file, "a.hpp");
  EXPECT_EQ(member.member->line, 21U);
}

// The members that result for a statement, in each form: ":M" in its own file.
TEST(TimelineProfile, MembersStandBesideTheirStatement) {
  Profile profile;
  profile.byPlace = true;
  timeline::ProfileRow row;
  row.place = timeline::Place{"a,\"b\".cpp", 9, {}};
  row.members = {{"a,\"b\".cpp", 30}, {"t.hpp", 4}};
  row.counts[1] = 1;
  profile.rows.push_back(row);
  EXPECT_EQ(timeline::rowName(profile.rows[0]), "a,\"b\".cpp:9 via :30,t.hpp:4");
  EXPECT_EQ(timeline::profileCsv(profile),
            std::string(kHeading) + "\"a,\"\"b\"\".cpp\",9,0,1,0,0,0,0,0,0,:30 t.hpp:4\n");
  EXPECT_EQ(timeline::profileJson(profile),
            "{\"lines\": [\n{\"file\": \"a,\\\"b\\\".cpp\", \"line\": 9, \"builds\": 0, "
            "\"copies\": 1, \"reads\": 0, \"moves\": 0, \"copy_assignments\": 0, "
            "\"move_assignments\": 0, \"swaps\": 0, \"ends\": 0, \"members\": [{\"file\": "
            "\"a,\\\"b\\\".cpp\", \"line\": 30}, {\"file\": \"t.hpp\", \"line\": 4}]}\n]}\n");
}

// The difference: after less before, only the rows that changed, the
// largest change of characters read first, either way; a profile by place
// and one by statement are not compared.
TEST(TimelineProfile, DifferenceHoldsOnlyWhatChanged) {
  const Profile before = profileOfLines(
      "构造函数 #1 @ a.cpp:1\n复制构造函数执行... #2 ← #1 @ a.cpp:2\noperator[]const执行 #1 @ "
      "a.cpp:2\n析构函数 #2 @ a.cpp:3\n");
  const Profile after = profileOfLines(
      "构造函数 #1 @ a.cpp:1\n析构函数 #1 @ a.cpp:3\n复制构造函数执行... #2 ← #1 @ a.cpp:5\n"
      "operator[]const执行 #1 @ a.cpp:5\noperator[]const执行 #1 @ a.cpp:5\n");
  const Profile changed = timeline::difference(before, after);
  EXPECT_EQ(timeline::profileCsv(changed), std::string(kHeading) +
                                               "a.cpp,5,0,1,2,0,0,0,0,0,\n"
                                               "a.cpp,2,0,-1,-1,0,0,0,0,0,\n");
  EXPECT_EQ(timeline::profileText(changed, timeline::Sources(), true),
            "builds copies reads moves copy= move= swaps ends  place\n"
            "     0     +1    +2     0     0     0     0    0  a.cpp:5\n"
            "     0     -1    -1     0     0     0     0    0  a.cpp:2\n");
  EXPECT_TRUE(timeline::difference(after, after).rows.empty());
  EXPECT_THROW(timeline::difference(before, profileOfLines("构造函数 #1\n")), std::runtime_error);
}

// The profile of a run read by the timeline is the profile of its lines: a
// copy's reads, folded into it there, count as reads at its place, and the
// strings built at each place are kept.
TEST(TimelineProfile, TheTimelinesRunCountsAsItsLines) {
  const std::string trace =
      "-- s\n构造函数 #1 @ a.cpp:1\n复制构造函数执行... #2 ← #1 @ a.cpp:2\n"
      "operator[]const执行 #1 @ a.cpp:2\noperator[]const执行 #1 @ a.cpp:2\n"
      "构造函数 @ a.cpp:2\n复制构造函数执行... @ a.cpp:2\noperator[]const执行 @ a.cpp:2\n"
      "swap执行 #1 #2 @ a.cpp:3\n析构函数 #2 @ a.cpp:4\n";
  const Profile ofRun = timeline::profileOf(timeline::read(trace));
  EXPECT_EQ(timeline::profileCsv(ofRun), csvOf(trace));
  ASSERT_EQ(ofRun.rows.size(), 4U);
  EXPECT_EQ(ofRun.rows[0].built, (std::vector<std::uint64_t>{2}));
  EXPECT_EQ(ofRun.rows[1].built, (std::vector<std::uint64_t>{1}));
}

// The table's code is the line as written, cut at the end to fit.
TEST(TimelineProfile, TheCodeIsTheLineAsWritten) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / "counted-string-profile-test";
  std::filesystem::create_directories(folder);
  std::FILE* const file = std::fopen((folder / "a.cpp").string().c_str(), "wb");
  ASSERT_NE(file, nullptr);
  std::fputs("int x;\n  counted::MovableString c(s);  \n", file);
  std::fclose(file);
  const timeline::Sources sources(folder.string());
  EXPECT_EQ(timeline::profileText(profileOfLines("构造函数 #1 @ a.cpp:2\n"), sources, false),
            "builds copies reads moves copy= move= swaps ends  place    code\n"
            "     1      0     0     0     0     0     0    0  a.cpp:2  counted::MovableString "
            "c(s);\n");
  EXPECT_EQ(sources.noneFound(), "");
  const timeline::Sources wrong((folder / "nowhere").string());
  static_cast<void>(wrong.lineAt(timeline::Place{"a.cpp", 2, {}}));
  EXPECT_EQ(wrong.noneFound(), "a.cpp");
  std::filesystem::remove_all(folder);
}

using Profiled = command_run::Ran;

Profiled profiled(std::vector<const char*> args, const std::string& trace) {
  std::FILE* const in = command_run::input(trace);
  Profiled result =
      command_run::run(timeline::runProfile, "counted-string-profile", std::move(args), in);
  std::fclose(in);
  return result;
}

// What the command refuses, and what it says of a trace as it reads it: a
// line longer than its buffer is read whole, a CR before a line end goes,
// and a last line cut short is not counted.
TEST(TimelineProfile, TheCommandSaysWhatItRefuses) {
  const struct {
    std::vector<const char*> args;
    std::string trace;
    int status;
    const char* err;
  } cases[] = {
      {{}, "", 1, "counted-string-profile: the trace is empty\n"},
      {{}, std::string("a\0b\n", 4), 1, "counted-string-profile: line 1: it holds a NUL byte"},
      {{"--csv", "--json"}, "", 2, "its command line holds both --csv and --json"},
      {{"--diff", "a"}, "", 2, "--diff without its BEFORE and AFTER"},
      {{"a", "b"}, "", 2, "more than one TRACE"},
      {{"--lines"}, "", 2, "what it does not take: '--lines'"},
      {{"no-such-trace"}, "", 1, "cannot read no-such-trace: "},
      {{}, "hello\n", 0, "no trace line found"},
      {{}, "构造函数 #1\n", 0, "the trace names no line of code, so this counts by statement"},
      {{}, "构造函数 #1 @ a.cpp:1\n构造函数 #2", 0, "its last line is cut short"},
      {{},
       "构造函数 #1 @ a.cpp:1\n构造函数 #18446744073709551616 @ a.cpp:1\n",
       1,
       "counted-string-profile: line 2: its number is larger than any string's\n"},
      {{},
       "构造函数 #1 @ a.cpp:1\n构造函数 #2 @ a.cpp:99999999999999999999999\n",
       1,
       "counted-string-profile: line 2: the line of code it names has a number larger than any "
       "line's\n"},
  };
  for (const auto& one : cases) {
    const Profiled result = profiled(one.args, one.trace);
    EXPECT_EQ(result.status, one.status) << one.err;
    EXPECT_NE(result.err.find(one.err), std::string::npos) << result.err;
  }
  const std::string longLine(100000, 'x');
  const Profiled result = profiled({"--csv"}, longLine + "构造函数 #1 @ a.cpp:1\r\n构造函数 #2");
  EXPECT_EQ(result.out, std::string(kHeading) + "a.cpp,1,1,0,0,0,0,0,0,0,\n");
}

// A file's name and a statement in the JSON are as the trace names them:
// '"', '\\' and C0's control characters escaped as JSON escapes them, every
// other character as it is. A name that is no UTF-8, which no JSON string
// holds, is refused.
TEST(TimelineProfile, JsonHoldsEachNameAsTheTraceNamesIt) {
  const struct {
    std::string name;
    std::string json;
  } cases[] = {
      {"a\001b.cpp", "a\\u0001b.cpp"},
      {"a\x1F.cpp", "a\\u001F.cpp"},
      {"a\x1B[1m.cpp", "a\\u001B[1m.cpp"},
      {"a\tb.cpp", "a\\tb.cpp"},
      {R"(a\b"c.cpp)", R"(a\\b\"c.cpp)"},
      {"a\x7F.cpp", "a\x7F.cpp"},
      {"a\xC2\x85.cpp", "a\xC2\x85.cpp"},                // U+0085
      {"文件\xEF\xBF\xBF.cpp", "文件\xEF\xBF\xBF.cpp"},  // U+FFFF
  };
  for (const auto& one : cases) {
    SCOPED_TRACE(one.name);
    EXPECT_EQ(timeline::profileJson(profileOfLines("构造函数 #1 @ " + one.name + ":3\n")),
              "{\"lines\": [\n{\"file\": \"" + one.json +
                  "\", \"line\": 3, \"builds\": 1, \"copies\": 0, \"reads\": 0, \"moves\": 0, "
                  "\"copy_assignments\": 0, \"move_assignments\": 0, \"swaps\": 0, \"ends\": "
                  "0}\n]}\n");
    EXPECT_EQ(timeline::profileJson(profileOfLines("-- " + one.name + "\n构造函数 #1\n")),
              "{\"statements\": [\n{\"statement\": \"-- " + one.json +
                  "\", \"builds\": 1, \"copies\": 0, \"reads\": 0, \"moves\": 0, "
                  "\"copy_assignments\": 0, \"move_assignments\": 0, \"swaps\": 0, \"ends\": "
                  "0}\n]}\n");
  }
  for (const char* trace : {"构造函数 #1 @ a\xFF.cpp:3\n", "-- a\xC0\xAF\n构造函数 #1\n",
                            "构造函数 #1 @ a.cpp:3 from b\xED\xA0\x80.cpp:4\n"}) {
    SCOPED_TRACE(trace);
    EXPECT_THROW(timeline::profileJson(profileOfLines(trace)), std::runtime_error);
    const Profiled refused = profiled({"--json"}, trace);
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.out, "");
    EXPECT_NE(refused.err.find("is no UTF-8, which JSON cannot hold as it is"), std::string::npos)
        << refused.err;
    EXPECT_EQ(profiled({"--csv"}, trace).status, 0);
  }
}

}  // namespace
