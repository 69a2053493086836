// The trace format's table of words says, in each of its three sets, what the
// readable lists beside these tests say, written by hand: the Chinese in
// UTF-8 (trace_texts.txt), the same in GBK as iconv converts it, and the
// English (trace_texts_english.txt).
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>
#include <string_view>

#if __has_include(<iconv.h>)
#include <iconv.h>
#endif

#include "trace_line.hpp"

namespace {

using counted::trace::Op;
using counted::trace::Words;

// A list's lines, "name words", by name.
std::map<std::string, std::string> listed(const std::string& file) {
  std::map<std::string, std::string> words;
  std::ifstream in(file, std::ios::binary);
  for (std::string line; std::getline(in, line);) {
    const std::size_t space = line.find(' ');
    words[line.substr(0, space)] = line.substr(space + 1);
  }
  return words;
}

// `set`'s words by the names the lists give them, the arrow as "from".
std::map<std::string, std::string> tabled(Words set) {
  const std::map<std::string, Op> names = {
      {"default", Op::kDefault},  {"text", Op::kText},
      {"copy", Op::kCopy},        {"index", Op::kIndex},
      {"const-index", Op::kRead}, {"assign", Op::kAssign},
      {"move", Op::kMove},        {"move-assign", Op::kMoveAssign},
      {"destructor", Op::kEnd},   {"swap", Op::kSwap}};
  std::map<std::string, std::string> words;
  for (const auto& [name, op] : names) {
    words[name] = counted::trace::wordsOf(op, set);
  }
  const std::string_view from = counted::trace::fromOf(set);  // " ← #"
  words["from"] = from.substr(1, from.size() - 3);
  return words;
}

const std::string kLists = COUNTED_STRING_TRACE_LISTS;

TEST(TraceWords, EnglishAndUtf8AreTheListsWords) {
  ASSERT_EQ(listed(kLists + "/trace_texts.txt").size(), 11U) << "cannot read the list";
  EXPECT_EQ(tabled(Words::kUtf8), listed(kLists + "/trace_texts.txt"));
  EXPECT_EQ(tabled(Words::kEnglish), listed(kLists + "/trace_texts_english.txt"));
}

TEST(TraceWords, GbkIsTheUtf8WordsAsIconvConvertsThem) {
#if __has_include(<iconv.h>)
  iconv_t convert = iconv_open("GBK", "UTF-8");
  // NOLINTNEXTLINE(performance-no-int-to-ptr): iconv_open's failure, as iconv documents it
  if (convert == reinterpret_cast<iconv_t>(-1)) {
    // As a cross-built program's C library finds no conversions of its own.
    GTEST_SKIP() << "this C library cannot convert to GBK";
  }
  std::map<std::string, std::string> gbk;
  for (const auto& [name, utf8] : listed(kLists + "/trace_texts.txt")) {
    std::string in = utf8;
    std::string out(2 * in.size(), '\0');
    char* from = in.data();
    char* to = out.data();
    std::size_t left = in.size();
    std::size_t room = out.size();
    ASSERT_NE(iconv(convert, &from, &left, &to, &room), static_cast<std::size_t>(-1)) << name;
    out.resize(out.size() - room);
    gbk[name] = out;
  }
  iconv_close(convert);
  EXPECT_EQ(tabled(Words::kGbk), gbk);
#else
  GTEST_SKIP() << "this C library has no iconv";
#endif
}

}  // namespace

// The place a line names, as hear() reads it: FILE:LINE, and the statement
// of a special member's line, " from :N" in the same file or " from
// FILE:N"; a file's name may hold " from " and ':' itself. What is no place
// leaves the line the program's own text. say() writes each place back as
// it was written.
TEST(TracePlaces, HearsTheMembersLineAndItsStatement) {
  struct Case {
    std::string_view end;  // what follows the words and " @ "
    std::string_view file;
    std::size_t line;                // 0: no place, the line is the program's own
    std::string_view statementFile;  // "": no statement
    std::size_t statementLine;
  };
  const Case cases[] = {
      {"a.cpp:12", "a.cpp", 12, "", 0},
      {"a.cpp:21 from :47", "a.cpp", 21, "a.cpp", 47},
      {"a.hpp:21 from b.cpp:47", "a.hpp", 21, "b.cpp", 47},
      {"notes from class/a.cpp:12", "notes from class/a.cpp", 12, "", 0},
      {"notes from class/a.cpp:12 from :3", "notes from class/a.cpp", 12, "notes from class/a.cpp",
       3},
      {"c:/x.cpp:5 from d:/y.cpp:6", "c:/x.cpp", 5, "d:/y.cpp", 6},
      {"a.cpp:21 from :0", "", 0, "", 0},
      {"a.cpp:21 from", "", 0, "", 0},
      {"a.cpp:", "", 0, "", 0},
      {":12", "", 0, "", 0},
  };
  const std::string words(counted::trace::wordsOf(Op::kText, Words::kEnglish));
  for (const Case& c : cases) {
    const std::string line = words + std::string(counted::trace::kAt) + std::string(c.end);
    SCOPED_TRACE(line);
    const counted::trace::Heard heard = counted::trace::hear(line);
    const bool placed = heard.said.has_value() && heard.said->place.has_value();
    ASSERT_EQ(placed, c.line != 0);
    if (!placed) {
      continue;
    }
    const counted::trace::Place& place = *heard.said->place;
    EXPECT_EQ(place.file, c.file);
    EXPECT_EQ(place.line, c.line);
    EXPECT_EQ(place.statement.has_value(), !c.statementFile.empty());
    if (place.statement) {
      EXPECT_EQ(place.statement->file, c.statementFile);
      EXPECT_EQ(place.statement->line, c.statementLine);
    }
    EXPECT_EQ(counted::trace::say(*heard.said, Words::kEnglish), line);
  }
}

// A trace line whose string's number or line of code's number no string or
// line can have is refused, for every reader alike (and a place no line
// can have is left out); the same numbers in the program's own text are its
// text.
TEST(TracePlaces, RefusesNumbersTooLargeForAnyStringOrLine) {
  const std::string_view number = "its number is larger than any string's";
  const std::string_view line = "the line of code it names has a number larger than any line's";
  const struct {
    std::string_view text;
    bool said;                 // it ends in a trace line
    std::string_view refused;  // "": read
  } cases[] = {
      {"text constructor #18446744073709551615 @ a.cpp:1", true, ""},
      {"text constructor #18446744073709551616 @ a.cpp:1", true, number},
      {"copy constructor #2 <- #18446744073709551616", true, number},
      {"text constructor #1 @ a.cpp:4294967295", true, ""},  // the most on any platform
      {"text constructor #1 @ a.cpp:99999999999999999999999", true, line},
      {"text constructor @ a.cpp:99999999999999999999999", true, line},
      {"text constructor #1 @ a.cpp:3 from :18446744073709551616", true, line},
      {"text constructor #1 @ a.cpp:18446744073709551616 from b.cpp:3", true, line},
      {"seat #18446744073709551616", false, ""},
      {"seen @ a.cpp:99999999999999999999999", false, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const counted::trace::Heard heard = counted::trace::hear(c.text);
    EXPECT_EQ(heard.refused, c.refused);
    ASSERT_EQ(heard.said.has_value(), c.said);
    if (c.refused == line) {
      EXPECT_FALSE(heard.said->place);
    }
  }
}
