// The timeline's renderings and its command line: what each claims of the
// picture it draws, the page it writes, and the files it reads and writes.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "command.hpp"
#include "english_words.hpp"
#include "picture.hpp"
#include "text.hpp"
#include "trace.hpp"

namespace {

using counted_test::english;

std::size_t count(const std::string& text, const std::string& part) {
  std::size_t found = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
    ++found;
  }
  return found;
}

// The cells of the page's table, in order, of the given class ("" for the
// first column).
std::vector<std::string> cells(const std::string& page, const std::string& cls) {
  const std::string open = cls.empty() ? "<tr><td>" : "<td class=\"" + cls + "\">";
  std::vector<std::string> out;
  for (std::size_t at = page.find(open); at != std::string::npos; at = page.find(open, at + 1)) {
    const std::size_t begin = at + open.size();
    out.push_back(page.substr(begin, page.find("</td>", begin) - begin));
  }
  return out;
}

const char* const kReplacement = "\xEF\xBF\xBD";  // U+FFFD

TEST(TimelineText, CutsByCharactersNeverInsideOne) {
  EXPECT_EQ(timeline::fitted("构造函数构造", 4), "构造函…");
  EXPECT_EQ(timeline::fitted("构造函数", 4), "构造函数");
  EXPECT_EQ(timeline::fitted("abcdef", 3), "ab…");
  EXPECT_EQ(timeline::widthOf("a构b"), 3U);
}

TEST(TimelineText, MakesAnyBytesXmlText) {
  EXPECT_EQ(timeline::cleaned("a\x01\xFF"
                              "b\xE6\x9E"),
            std::string("a") + kReplacement + kReplacement + "b" + kReplacement + kReplacement);
  EXPECT_EQ(timeline::cleaned("x\r\ny\n", true), "x\ny\n");
  EXPECT_EQ(timeline::escaped(R"(<a href="x">&</a>)"),
            "&lt;a href=&quot;x&quot;&gt;&amp;&lt;/a&gt;");
}

TEST(TimelineSvg, MarksBothStringsOfASwap) {
  const std::string svg =
      timeline::svgOf(timeline::read("构造函数 #1\n构造函数 #2\nswap执行 #2 #1\n"));
  EXPECT_EQ(count(svg, R"(data-op="s")"), 2U);
  EXPECT_EQ(count(svg, R"(<g class="swap" data-strings="2 1">)"), 1U);
  // The two marks stand on the two rows.
  const std::size_t first = svg.find(R"(data-op="s"><circle cx=")");
  const std::size_t second = svg.find(R"(data-op="s"><circle cx=")", first + 1);
  const auto cyOf = [&](std::size_t at) {
    const std::size_t cy = svg.find("cy=\"", at) + 4;
    return svg.substr(cy, svg.find('"', cy) - cy);
  };
  EXPECT_NE(cyOf(first), cyOf(second));
}

TEST(TimelineSvg, CutsALongStatementByCharacters) {
  std::string statement;
  std::string kept;
  for (int i = 0; i < 60; ++i) {
    statement += "汉";
    kept += i < 44 ? "汉" : "";
  }
  const std::string svg = timeline::svgOf(timeline::read("-- " + statement + "\n构造函数 #1\n"));
  EXPECT_NE(svg.find(">-- " + kept + "…</text>"), std::string::npos) << svg;
  EXPECT_EQ(svg.find(kReplacement), std::string::npos);
}

TEST(TimelineText, MarksBothStringsOfASwap) {
  const std::string text =
      timeline::textOf(timeline::read("构造函数 #1\n构造函数 #2\nswap执行 #2 #1\n"));
  EXPECT_NE(text.find("\n     s───s\n"), std::string::npos) << text;
}

TEST(TimelineSvg, LabelsEachRowWithTheLineThatBuiltIt) {
  const std::string folder = ::testing::TempDir() + "sources";
  std::filesystem::create_directories(folder);
  {
    std::FILE* const file = std::fopen((folder + "/lesson.cpp").c_str(), "w");
    ASSERT_NE(file, nullptr);
    std::fputs("int main() {\n  counted::MovableString a(\"<hi>\");\n}\n", file);
    std::fclose(file);
  }
  const timeline::Run run = timeline::read("构造函数 #1 @ lesson.cpp:2\n构造函数 #2\n");
  const std::string labelled = timeline::svgOf(run, timeline::Sources(folder));
  EXPECT_NE(labelled.find(">#1  2: counted::MovableString a(&quot;&lt;hi&gt;&quot;);</text>"),
            std::string::npos)
      << labelled;
  EXPECT_NE(labelled.find(">#2</text>"), std::string::npos);
  // Without its source, or where the file is not there, a row names the line.
  EXPECT_NE(timeline::svgOf(run).find(">#1  lesson.cpp:2</text>"), std::string::npos);
  EXPECT_NE(timeline::svgOf(run, timeline::Sources(folder + "/none")).find(">#1  lesson.cpp:2<"),
            std::string::npos);
}

TEST(TimelineText, NamesTheLineOfEachEvent) {
  const std::string text = timeline::textOf(
      timeline::read("构造函数 #1 @ lesson.cpp:2\n复制构造函数执行... #2 ← #1 @ lesson.cpp:3\n"
                     "operator[]const执行 #1 @ lesson.cpp:3\n析构函数 #2\n"));
  EXPECT_NE(text.find("\n     t        @2\n"), std::string::npos) << text;
  EXPECT_NE(text.find("\n     ●──▶c    1  @3\n"), std::string::npos) << text;
  EXPECT_NE(text.find("\n     │   x\n"), std::string::npos) << text;
}

const char* const kGbkTrace =
    "-- a & b\n"
    "\xB9\xB9\xD4\xEC\xBA\xAF\xCA\xFD #1\n"        // 构造函数 #1
    "<b>: \xCE\xF6\xB9\xB9\xBA\xAF\xCA\xFD #1\n";  // <b>: 析构函数 #1

TEST(TimelinePage, ReadsAGbkTraceAsUtf8AndOutInEnglish) {
  const std::string page = timeline::pageOf(timeline::read(kGbkTrace), "gbk", "");
  EXPECT_EQ(cells(page, ""),
            (std::vector<std::string>{"-- a &amp; b", "构造函数 #1", "&lt;b&gt;: 析构函数 #1"}));
  EXPECT_EQ(cells(page, "english"),
            (std::vector<std::string>{"", english("text") + " #1",
                                      "&lt;b&gt;: " + english("destructor") + " #1"}));
  EXPECT_EQ(page.find(kReplacement), std::string::npos);
}

TEST(TimelinePage, ShowsAnEnglishTraceOnce) {
  const std::string text = english("text") + " #1";
  const std::string copy = english("copy") + " #2 " + english("from") + " #1";
  const std::string page =
      timeline::pageOf(timeline::read(text + "\n" + copy + "\n"), "english", "");
  EXPECT_EQ(cells(page, ""),
            (std::vector<std::string>{timeline::escaped(text), timeline::escaped(copy)}));
  EXPECT_EQ(cells(page, "english"), (std::vector<std::string>{"", ""}));
}

TEST(TimelinePage, ShowsACrLfSourceLineByLine) {
  const std::string page =
      timeline::pageOf(timeline::read(""), "crlf", "int main() {\r\n  return 0;\r\n}\r\n");
  EXPECT_NE(page.find("<pre><code>int main() {\n  return 0;\n}\n</code></pre>"), std::string::npos);
  EXPECT_EQ(page.find(kReplacement), std::string::npos);
}

TEST(TimelinePage, EscapesItsTitleAndDeclaresItsCharset) {
  const std::string page = timeline::pageOf(timeline::read(""), "a <b> & \"c\"", "x < y");
  EXPECT_NE(page.find("<meta charset=\"utf-8\">"), std::string::npos);
  EXPECT_NE(page.find("<title>a &lt;b&gt; &amp; &quot;c&quot;</title>"), std::string::npos);
  EXPECT_NE(page.find("<h1>a &lt;b&gt; &amp; &quot;c&quot;</h1>"), std::string::npos);
  EXPECT_NE(page.find("<code>x &lt; y</code>"), std::string::npos);
}

TEST(TimelinePage, DrawsNoTimelineOfARunWithoutStrings) {
  const std::string empty = timeline::pageOf(timeline::read("hello\n"), "empty", "");
  EXPECT_EQ(empty.find("<svg"), std::string::npos);
  EXPECT_NE(empty.find("No string was built in this run."), std::string::npos);
  const std::string drawn = timeline::pageOf(timeline::read("构造函数\n"), "String", "");
  EXPECT_NE(drawn.find("<svg"), std::string::npos);
}

// The command line on real files: what it writes, and what it says.
struct Ran {
  int status;
  std::string out;
  std::string err;
};

std::string contents(std::FILE* file) {
  std::rewind(file);
  std::string text;
  char buffer[4096];
  std::size_t got = 0;
  while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) {
    text.append(buffer, got);
  }
  return text;
}

Ran run(std::vector<const char*> args, std::FILE* in, std::FILE* out = nullptr) {
  args.insert(args.begin(), "counted-string-timeline");
  std::FILE* const kept = std::tmpfile();
  std::FILE* const err = std::tmpfile();
  const int status = timeline::runCommand(static_cast<int>(args.size()), args.data(), in,
                                          out != nullptr ? out : kept, err);
  Ran ran{status, contents(kept), contents(err)};
  std::fclose(kept);
  std::fclose(err);
  return ran;
}

std::FILE* input(const std::string& text) {
  std::FILE* const file = std::tmpfile();
  std::fwrite(text.data(), 1, text.size(), file);
  std::rewind(file);
  return file;
}

TEST(TimelineCommand, DrawsWhatItReads) {
  std::FILE* const in = input("构造函数 #1\n");
  const Ran ran = run({"--text"}, in);
  std::fclose(in);
  EXPECT_EQ(ran.status, 0);
  EXPECT_EQ(ran.out.substr(0, 12), "    #1\n     ");
  EXPECT_EQ(ran.err, "");
}

TEST(TimelineCommand, ReportsALineItCannotPlaceAndDrawsNothing) {
  std::FILE* const in = input("析构函数 #3\n");
  const Ran ran = run({}, in);
  std::fclose(in);
  EXPECT_EQ(ran.status, 1);
  EXPECT_EQ(ran.out, "");
  EXPECT_EQ(ran.err, "counted-string-timeline: line 1: #3 ends, but no line built it\n");
}

TEST(TimelineCommand, FailsWhereItCannotReadOrWrite) {
#if defined(_WIN32)
  GTEST_SKIP() << "a folder to read and /dev/full to write are POSIX's";
#endif
  std::FILE* const folder = std::fopen("/", "r");
  ASSERT_NE(folder, nullptr);
  const Ran unread = run({}, folder);
  std::fclose(folder);
  EXPECT_EQ(unread.status, 1);
  EXPECT_EQ(
      unread.err.rfind("counted-string-timeline: cannot read the trace on standard input: ", 0), 0U)
      << unread.err;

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

  std::FILE* const empty = input("");
  const Ran noSource = run({"--page", "title", "/no/such/source.cpp"}, empty);
  std::fclose(empty);
  EXPECT_EQ(noSource.status, 1);
  EXPECT_EQ(
      noSource.err,
      "counted-string-timeline: cannot read /no/such/source.cpp: No such file or directory\n");
}

TEST(TimelineCommand, RefusesAnyOtherCommandLine) {
  for (const std::vector<const char*>& args :
       {std::vector<const char*>{"--svg"}, {"--text", "x"}, {"--page", "title"}}) {
    std::FILE* const in = input("");
    const Ran ran = run(args, in);
    std::fclose(in);
    EXPECT_EQ(ran.status, 2);
    EXPECT_EQ(ran.err.rfind("usage: counted-string-timeline", 0), 0U);
  }
}

}  // namespace
