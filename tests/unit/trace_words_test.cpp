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
  // NOLINTNEXTLINE(performance-no-int-to-ptr): iconv_open's failure, as POSIX spells it
  ASSERT_NE(convert, reinterpret_cast<iconv_t>(-1)) << "this C library cannot convert to GBK";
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
