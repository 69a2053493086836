// The timeline's renderings and its command line: what each claims of the
// picture it draws, the page it writes, and the files it reads and writes.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "select.hpp"
#include "sources.hpp"
#include "summary.hpp"
#include "svg.hpp"
#include "text.hpp"
#include "text_picture.hpp"
#include "trace.hpp"
#include "xml.hpp"

namespace {

std::size_t count(const std::string& text, const std::string& part) {
  std::size_t found = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
    ++found;
  }
  return found;
}

const char* const kReplacement = "\xEF\xBF\xBD";  // U+FFFD

// Columns as a terminal shows them: a wide character of East Asia takes
// two, and a text is cut by columns, never inside a character.
TEST(TimelineText, CutsByColumnsNeverInsideACharacter) {
  EXPECT_EQ(timeline::fitted("构造函数构造", 5), "构造…");
  EXPECT_EQ(timeline::fitted("构造函数构造", 4), "构…");
  EXPECT_EQ(timeline::fitted("构造函数", 8), "构造函数");
  EXPECT_EQ(timeline::fitted("abcdef", 3), "ab…");
  const struct {
    const char* text;
    std::size_t columns;
  } widths[] = {{"a构b", 4}, {"한글", 4},     {"かな", 4}, {"ＡＢ", 4}, {"\xF0\x9F\x98\x80", 2},
                {"é·—", 3},  {"\xFF\xFE", 2}, {"", 0}};
  for (const auto& one : widths) {
    EXPECT_EQ(timeline::columnsOf(one.text), one.columns) << one.text;
  }
}

// Any bytes become text that XML takes, a control character shown as its
// escape, DEL and C1's among them; a tab stays.
TEST(TimelineText, MakesAnyBytesXmlText) {
  EXPECT_EQ(timeline::cleaned("a\x01\xFF"
                              "b\xE6\x9E"),
            std::string("a\\x01") + kReplacement + "b" + kReplacement + kReplacement);
  EXPECT_EQ(timeline::cleaned("x\r\ny\n", true), "x\ny\n");
  EXPECT_EQ(timeline::cleaned("x\r\ny\n"), "x\\x0D\\x0Ay\\x0A");
  EXPECT_EQ(timeline::cleaned("\x1B[31m\x7F\xC2\x85\t\xC2\xA0"), "\\x1B[31m\\x7F\\u0085\t\xC2\xA0");
}

TEST(TimelineXml, EscapesEveryValueItWrites) {
  EXPECT_EQ(timeline::escaped(R"(<a href="x">&</a>)"),
            "&lt;a href=&quot;x&quot;&gt;&amp;&lt;/a&gt;");
  timeline::Xml xml;
  xml.open("g").attribute("data-x", R"(" onload="x)").text("<b>&amp;</b>").close();
  EXPECT_EQ(xml.str(), R"(<g data-x="&quot; onload=&quot;x">&lt;b&gt;&amp;amp;&lt;/b&gt;</g>)");
}

TEST(TimelineXml, ClosesEachElementAsItsContentAsks) {
  timeline::Xml part;
  part.open("line").attribute("x1", 3).close();
  timeline::Xml xml;
  xml.open("head").openVoid("meta").attribute("charset", "utf-8").text("\n");
  xml.open("td").text("").close().add(part).markup("&rarr;").close();
  EXPECT_EQ(xml.str(), "<head><meta charset=\"utf-8\">\n<td></td><line x1=\"3\"/>&rarr;</head>");
  // What would make markup of its own is refused.
  EXPECT_THROW(timeline::Xml().open("g").text("x").attribute("a", "b"), std::logic_error);
  EXPECT_THROW(timeline::Xml().close(), std::logic_error);
  timeline::Xml open;
  open.open("g");
  EXPECT_THROW(timeline::Xml().add(open), std::logic_error);
}

TEST(TimelineSvg, MarksBothStringsOfASwap) {
  const std::string svg =
      timeline::svgOf(timeline::read("构造函数 #1\n构造函数 #2\nswap执行 #2 #1\n"));
  EXPECT_EQ(count(svg, R"(data-op="s")"), 2U);
  EXPECT_EQ(count(svg, R"(<g class="swap" data-strings="2 1" data-event="2">)"), 1U);
  // The two marks stand on the two rows.
  const std::size_t first = svg.find(R"(data-op="s" data-event="2"><circle cx=")");
  const std::size_t second = svg.find(R"(data-op="s" data-event="2"><circle cx=")", first + 1);
  const auto cyOf = [&](std::size_t at) {
    const std::size_t cy = svg.find("cy=\"", at) + 4;
    return svg.substr(cy, svg.find('"', cy) - cy);
  };
  EXPECT_NE(cyOf(first), cyOf(second));
}

TEST(TimelineSvg, KeepsEveryLabelWhole) {
  std::string statement;
  for (int i = 0; i < 60; ++i) {
    statement += "汉";
  }
  const std::string svg = timeline::svgOf(timeline::read("-- " + statement + "\n构造函数 #1\n"));
  EXPECT_NE(svg.find(">-- " + statement + "</text>"), std::string::npos);
  EXPECT_EQ(svg.find("…"), std::string::npos);
  EXPECT_EQ(svg.find(kReplacement), std::string::npos);
}

TEST(TimelineSvg, PutsLabelsThatWouldMeetOnLinesOfTheirOwn) {
  const std::string svg = timeline::svgOf(timeline::read(
      "-- a statement long enough to reach the next\n构造函数 #1\n-- the next\n析构函数 #1\n"));
  // Two statements one event apart: the second goes on a line below the first.
  const auto yOf = [&](const std::string& label) {
    const std::size_t at = svg.rfind("y=\"", svg.find(">" + label + "</text>"));
    return std::stoi(svg.substr(at + 3));
  };
  EXPECT_LT(yOf("-- a statement long enough to reach the next"), yOf("-- the next"));
}

TEST(TimelineSvg, GivesEachCountOfCharactersReadRoomOfItsOwn) {
  // Two copy assignments in a row into one string, each of 300 characters.
  std::string trace = "构造函数 #1\n构造函数 #2\n";
  for (int copy = 0; copy < 2; ++copy) {
    trace += "operator=执行... #2 ← #1\n";
    for (int read = 0; read < 300; ++read) {
      trace += "operator[]const执行 #1\n";
    }
  }
  const std::string svg = timeline::svgOf(timeline::read(trace));
  const std::string reads = R"(class="reads" x=")";
  std::vector<int> xs;
  for (std::size_t at = svg.find(reads); at != std::string::npos; at = svg.find(reads, at + 1)) {
    xs.push_back(std::stoi(svg.substr(at + reads.size())));
  }
  ASSERT_EQ(xs.size(), 2U);
  EXPECT_GE(xs[1] - xs[0], 3 * 8) << "two labels of \"300\", centred, meet";
}

TEST(TimelineSvg, TiesEachMarkToItsEvent) {
  const std::string svg =
      timeline::svgOf(timeline::read("构造函数 #1\n复制构造函数执行... #2 ← #1\n"));
  EXPECT_NE(svg.find(R"(<g class="mark" data-op="t" data-event="0">)"), std::string::npos);
  EXPECT_NE(svg.find(R"(data-to="2" data-event="1">)"), std::string::npos);
  EXPECT_NE(svg.find(R"(<g class="mark" data-op="c" data-event="1">)"), std::string::npos);
}

TEST(TimelineSvg, ExplainsEveryMarkColourAndLine) {
  const std::string svg = timeline::svgOf(timeline::read("构造函数\nhello\n构造函数 #1\n"));
  for (const char* text : {"built empty", "built from a text", "copy assignment", "move assignment",
                           "end", "copy, from the filled dot", "move, from the filled dot",
                           "swap of two strings", "a string's life", "still alive at the end",
                           "a statement", "the program's own output", "String's lines"}) {
    EXPECT_NE(svg.find(text), std::string::npos) << text;
  }
}

TEST(TimelineText, CutsANoteByCharacters) {
  std::string statement;
  for (int i = 0; i < 120; ++i) {
    statement += "汉";
  }
  const std::string text = timeline::textPictureOf(timeline::read("-- " + statement + "\n"));
  const std::string line = text.substr(0, text.find('\n'));
  EXPECT_EQ(timeline::cleaned(line), line);  // valid UTF-8
  EXPECT_EQ(line.substr(line.size() - 3), "…");
  EXPECT_LE(timeline::columnsOf(line), 100U);
}

TEST(TimelineText, CountsAStatementsStringLinesRightAfterThem) {
  const std::string text = timeline::textPictureOf(
      timeline::read("-- a = b;\noperator=执行...\noperator[]const执行\na holds hi\n-- next\n"));
  EXPECT_LT(text.find("String: =1 r1"), text.find("> a holds hi")) << text;
}

TEST(TimelineText, FreesTheLaneOfAStringThatHasEnded) {
  std::string trace;
  for (int id = 1; id <= 1000; ++id) {
    trace += "构造函数 #" + std::to_string(id) + "\n析构函数 #" + std::to_string(id) + "\n";
  }
  const std::string text = timeline::textPictureOf(timeline::read(trace));
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t end = text.find('\n', at);
    EXPECT_LE(timeline::columnsOf(text.substr(at, end - at)), 100U) << text.substr(at, end - at);
    at = end + 1;
  }
  EXPECT_NE(text.find("\n    #1000\n     t\n     x\n"), std::string::npos);
}

TEST(TimelineText, KeepsEachLineWithin100WhileItsLanesTakeAt90) {
  // 21 strings alive at once, in lanes of 4: 4 + 21 x 4 = 88 columns.
  std::string trace;
  for (int id = 1; id <= 21; ++id) {
    trace += "构造函数 #" + std::to_string(id) + "\n";
  }
  trace += "-- " + std::string(120, 's') + "\n" + std::string(120, 'o') + "\n";
  const std::string text = timeline::textPictureOf(timeline::read(trace));
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t end = text.find('\n', at);
    EXPECT_LE(timeline::columnsOf(text.substr(at, end - at)), 100U) << text.substr(at, end - at);
    at = end + 1;
  }
  EXPECT_NE(text.find("ss…\n"), std::string::npos) << text;
  EXPECT_NE(text.find("oo…\n"), std::string::npos) << text;
}

TEST(TimelineSummary, CountsEachStatementAndGivesEachStringsLife) {
  const timeline::Run run = timeline::read(
      "-- first\n构造函数 #1\n复制构造函数执行... #2 ← #1\noperator[]const执行 #1\n"
      "-- second\n构造函数\n析构函数 #2\n-- first\n构造函数 #3\n");
  const std::string summary = timeline::summaryTextOf(run);
  // A statement that runs again is summed up once, over both times.
  EXPECT_NE(summary.find("  -- first  (2 times)  t2 c1 r1\n  -- second  t1 x1\n"),
            std::string::npos)
      << summary;
  EXPECT_NE(summary.find("  #1  line 2 to the end, alive\n"), std::string::npos) << summary;
  EXPECT_NE(summary.find("  #2  line 3 to line 7\n"), std::string::npos) << summary;
  EXPECT_NE(timeline::summarySvgOf(run).find(">  #2  line 3 to line 7</text>"), std::string::npos);
}

// A run whose trace names its lines of code is summed up by line, as the
// profile counts it, with the strings each line built, in ranges, the
// first eight of them named, in the profile's order.
TEST(TimelineSummary, CountsEachLineOfCodeAndNamesTheStringsItBuilt) {
  std::string trace = "-- loop\n";
  for (int id = 1; id <= 20; ++id) {
    trace += "构造函数 #" + std::to_string(id) + " @ a.cpp:" + (id == 4 ? "9" : "3") + "\n";
  }
  trace += "复制构造函数执行... #30 ← #1 @ a.cpp:7\noperator[]const执行 #1 @ a.cpp:7\n";
  for (int id = 2; id <= 20; id += 2) {
    trace += "析构函数 #" + std::to_string(id) + " @ a.cpp:8\n";
  }
  const timeline::Run run = timeline::read(trace);
  const std::string summary = timeline::summaryTextOf(run);
  EXPECT_NE(summary.find("       0      1     1     0     0     0     0    0  a.cpp:7\n"
                         "      19      0     0     0     0     0     0    0  a.cpp:3\n"),
            std::string::npos)
      << summary;
  EXPECT_NE(summary.find("  a.cpp:7  #30\n  a.cpp:3  #1-#3, #5-#20\n  a.cpp:9  #4\n"),
            std::string::npos)
      << summary;
  EXPECT_EQ(summary.find("line 2 to"), std::string::npos) << summary;
  std::string many;
  for (int id = 1; id <= 40; id += 2) {
    many += "构造函数 #" + std::to_string(id) + " @ a.cpp:1\n";
  }
  EXPECT_NE(timeline::summaryTextOf(timeline::read(many))
                .find("  a.cpp:1  #1, #3, #5, #7, #9, #11, #13, #15 and 12 more\n"),
            std::string::npos);
}

TEST(TimelineSummary, TakesThePlaceOfAPictureTooLargeToRead) {
  std::string few;
  std::string many;
  for (std::size_t id = 1; id <= 41; ++id) {
    (id <= 40 ? few : many) += "构造函数 #" + std::to_string(id) + "\n";
  }
  many = few + many;
  EXPECT_EQ(timeline::tooLarge(timeline::read(few), false), "");
  EXPECT_EQ(timeline::tooLarge(timeline::read(many), false),
            "41 events, 41 strings; as SVG, a picture is read with at most 400 events and 40 "
            "strings");
  // As text: 24 strings alive at once, but not 25.
  EXPECT_EQ(timeline::tooLarge(timeline::read(few.substr(0, few.find("构造函数 #25"))), true), "");
  EXPECT_EQ(timeline::tooLarge(timeline::read(few.substr(0, few.find("构造函数 #26"))), true),
            "25 events, 25 strings at once; as text, a picture is read with at most 4000 events "
            "and 24 strings at once");
}

TEST(TimelineOnly, DrawsTheStringsChosenAndTheArrowsBetweenThem) {
  const timeline::Run run = timeline::only(
      timeline::read("构造函数 #1\n构造函数 #2\n复制构造函数执行... #3 ← #1\n"
                     "operator[]const执行 #1\n移动构造函数执行... #4 ← #3\n析构函数 #2\n"),
      {3, 4});
  ASSERT_EQ(run.rows.size(), 2U);
  EXPECT_EQ(run.rows[0].id, 3U);
  EXPECT_EQ(run.rows[0].start, 0U);
  ASSERT_EQ(run.events.size(), 2U);
  EXPECT_TRUE(std::holds_alternative<timeline::OnString>(run.events[0].what));  // from #1: no arrow
  EXPECT_EQ(std::get<timeline::FromSource>(run.events[1].what).source, 3U);     // #3 to #4
  // A chosen source keeps its mark of a copy to a string left out.
  const timeline::Run source = timeline::only(
      timeline::read("构造函数 #1\n复制构造函数执行... #2 ← #1\noperator[]const执行 #1\n"), {1});
  ASSERT_EQ(source.events.size(), 2U);
  EXPECT_EQ(std::get<timeline::OnString>(source.events[1].what).self, 1U);
}

TEST(TimelineText, SaysACopyAPartEndsOnMayReadMore) {
  timeline::Reading part;
  part.first = 1;
  part.last = 2;
  const std::string trace =
      "构造函数 #1\n复制构造函数执行... #2 ← #1\noperator[]const执行 #1\n析构函数 #2\n";
  EXPECT_NE(timeline::textPictureOf(timeline::read(trace, part)).find("●──▶c    0+\n"),
            std::string::npos);
  part.last = 4;  // its read, and the line after it, in the part
  EXPECT_NE(timeline::textPictureOf(timeline::read(trace, part)).find("●──▶c    1\n"),
            std::string::npos);
}

TEST(TimelineText, MarksBothStringsOfASwap) {
  const std::string text =
      timeline::textPictureOf(timeline::read("构造函数 #1\n构造函数 #2\nswap执行 #2 #1\n"));
  EXPECT_NE(text.find("\n     s───s\n"), std::string::npos) << text;
}

TEST(TimelineSvg, LabelsEachRowWithTheLineThatBuiltIt) {
  const std::string folder = ::testing::TempDir() + "sources";
  std::filesystem::create_directories(folder);
  {
    std::FILE* const file = std::fopen((folder + "/lesson.cpp").c_str(), "w");
    ASSERT_NE(file, nullptr);
    std::fputs(
        "int main() {\n  counted::MovableString a(\"<hi>\", \"//\");  // a  comment\n"
        "  counted::MovableString b(\"a line of code longer than a label shows it, cut at a "
        "hundred columns, the rest of it left out\");\n}\n",
        file);
    std::fclose(file);
  }
  const timeline::Run run = timeline::read("构造函数 #1 @ lesson.cpp:2\n构造函数 #2\n");
  const std::string labelled = timeline::svgOf(run, timeline::Sources(folder));
  // The line as written, cut at the end: at its spaces, and at the comment
  // that ends it, even where a string holds //; nothing taken out of it.
  EXPECT_NE(labelled.find(">#1  2: counted::MovableString a(&quot;&lt;hi&gt;&quot;, &quot;</text>"),
            std::string::npos)
      << labelled;
  // Cut at the end, to 100 columns; and with its file where a trace names
  // lines of more than one.
  const timeline::Run two =
      timeline::read("构造函数 #1 @ lesson.cpp:3\n构造函数 #2 @ b/other.cpp:2\n");
  const std::string both = timeline::svgOf(two, timeline::Sources(folder));
  EXPECT_NE(
      both.find(">#1  lesson.cpp:3: counted::MovableString b(&quot;a line of code longer than a "
                "label shows it, cut at a hundred columns, th…</text>"),
      std::string::npos)
      << both;
  EXPECT_NE(both.find(">#2  other.cpp:2</text>"), std::string::npos) << both;
  EXPECT_NE(labelled.find(">#2</text>"), std::string::npos);
  // Without its source, or where the file is not there, a row names the line.
  EXPECT_NE(timeline::svgOf(run).find(">#1  lesson.cpp:2</text>"), std::string::npos);
  EXPECT_NE(timeline::svgOf(run, timeline::Sources(folder + "/none")).find(">#1  lesson.cpp:2<"),
            std::string::npos);
}

TEST(TimelineText, NamesTheLineOfEachEvent) {
  const std::string text = timeline::textPictureOf(
      timeline::read("构造函数 #1 @ lesson.cpp:2\n复制构造函数执行... #2 ← #1 @ lesson.cpp:3\n"
                     "operator[]const执行 #1 @ lesson.cpp:3\n析构函数 #2\n"));
  EXPECT_NE(text.find("\n     t        @2\n"), std::string::npos) << text;
  EXPECT_NE(text.find("\n     ●──▶c    1  @3\n"), std::string::npos) << text;
  EXPECT_NE(text.find("\n     │   x\n"), std::string::npos) << text;
  // With lines of two files, each place names its file.
  const std::string two =
      timeline::textPictureOf(timeline::read("构造函数 #1 @ a.cpp:2\n构造函数 #2 @ b.cpp:2\n"));
  EXPECT_NE(two.find("\n     t        @a.cpp:2\n"), std::string::npos) << two;
  EXPECT_NE(two.find("\n     │   t    @b.cpp:2\n"), std::string::npos) << two;
}

// A line that a class's member wrote names the statement that called it,
// with the member's line after it, in both pictures.
TEST(TimelinePictures, NameTheStatementThatCalledAClassesMember) {
  const timeline::Run run = timeline::read(
      "构造函数 #1 @ lesson.cpp:23\n复制构造函数执行... #2 ← #1 @ lesson.cpp:17 from :26\n"
      "operator[]const执行 #1 @ lesson.cpp:17 from :26\n析构函数 #2 @ lesson.cpp:17 from :35\n");
  const std::string text = timeline::textPictureOf(run);
  EXPECT_NE(text.find("\n     ●──▶c    1  @26 via :17\n"), std::string::npos) << text;
  EXPECT_NE(text.find("\n     │   x    @35 via :17\n"), std::string::npos) << text;
  const std::string svg = timeline::svgOf(run);
  EXPECT_NE(svg.find(">#2  lesson.cpp:26 (via :17)</text>"), std::string::npos) << svg;
}

// A string assigned or moved to itself has no arrow, in either picture;
// --strings keeps the rows' lines of code.
TEST(TimelinePictures, DrawNoArrowOfAStringToItselfAndKeepPlacesOfAChoice) {
  const timeline::Run run = timeline::read(
      "构造函数 #1 @ a.cpp:1\n构造函数 #2 @ a.cpp:2\noperator=执行... #1 ← #1 @ a.cpp:3\n"
      "operator=移动执行... #2 ← #2 @ a.cpp:4\n");
  const std::string svg = timeline::svgOf(run);
  EXPECT_EQ(svg.find("class=\"arrow"), std::string::npos) << svg;
  const std::string text = timeline::textPictureOf(run);
  EXPECT_NE(text.find("\n     =   │    0  @3\n     │   M    move  @4\n"), std::string::npos)
      << text;
  EXPECT_EQ(text.find("▶"), std::string::npos) << text;
  EXPECT_EQ(text.find("◀"), std::string::npos) << text;
  const timeline::Run chosen = timeline::only(run, {2});
  EXPECT_NE(timeline::svgOf(chosen).find(">#2  a.cpp:2</text>"), std::string::npos);
  EXPECT_NE(timeline::textPictureOf(chosen).find("M    move  @4"), std::string::npos);
}

}  // namespace

namespace {

// Traces of each kind of size: many strings alive at once, long texts of
// the program's own and statements, many strings one after another, many
// events of one string, statements of quotes alone, and under many strings
// alive, many marks, swaps and arrows across them all.
std::vector<std::string> tracesOfEachSize() {
  std::string under;
  for (int id = 1; id <= 60; ++id) {
    under += "构造函数 #" + std::to_string(id) + "\n";
  }
  std::string across = under;
  for (int k = 0; k < 300; ++k) {
    under += "operator[]执行 #1\nswap执行 #1 #60\n";
    across += "operator=执行... #60 ← #1\n";
  }
  std::string lanes;
  std::string texts;
  std::string after;
  std::string marks = "构造函数 #1\n";
  std::string quotes;
  for (int k = 0; k < 500; ++k) {
    marks += "operator[]执行 #1\n";
  }
  for (int k = 0; k < 60; ++k) {
    quotes += "-- " + std::string(300, '"') + "\n";
  }
  for (int id = 1; id <= 60; ++id) {
    lanes += "构造函数 #" + std::to_string(id) +
             " @ a_file_of_a_long_name.cpp:" + std::to_string(id) + "\n";
    texts += "-- " + std::string(300, '<') + "\n" + std::string(300, '&') + "\n构造函数 #" +
             std::to_string(id) + "\n";
    after += "构造函数 #" + std::to_string(id) + "\n复制构造函数执行... #" +
             std::to_string(id + 1000) + " ← #" + std::to_string(id) + "\noperator[]const执行 #" +
             std::to_string(id) + "\n析构函数 #" + std::to_string(id) + "\n构造函数\n";
  }
  return {lanes, texts, after, marks, quotes, under, across};
}

}  // namespace

// A picture's bytes are known before it is drawn, never less than it
// takes; and the part that fits a smaller limit is drawn within it.
TEST(TimelineBounds, APicturesSizeIsKnownBeforeItIsDrawn) {
  for (const std::string& trace : tracesOfEachSize()) {
    const timeline::Run run = timeline::read(trace);
    for (const bool text : {true, false}) {
      const std::string picture =
          text ? timeline::textPictureOf(run) : timeline::svgOf(run, timeline::Sources());
      std::size_t whole = 0;
      EXPECT_EQ(timeline::eventsThatFit(run, text, picture.size() * 10, whole), run.events.size());
      EXPECT_GE(whole, picture.size()) << (text ? "text" : "svg");
      const std::size_t limit = picture.size() / 2;
      const std::size_t fit = timeline::eventsThatFit(run, text, limit, whole);
      ASSERT_LT(fit, run.events.size());
      const timeline::Run part = timeline::firstEvents(run, fit);
      EXPECT_LE((text ? timeline::textPictureOf(part) : timeline::svgOf(part)).size(), limit);
    }
  }
}

// The part of a run that fits is priced at its own lanes, not the whole
// run's: a narrow start holds all its lines in a limit that a line as wide
// as the strings alive later would fill many times over.
TEST(TimelineBounds, ThePartThatFitsIsPricedAtItsOwnLanes) {
  std::string trace;
  for (int id = 1; id <= 200; ++id) {
    trace += "构造函数 #" + std::to_string(id) + "\n析构函数 #" + std::to_string(id) + "\n";
  }
  for (int id = 1001; id <= 1600; ++id) {
    trace += "构造函数 #" + std::to_string(id) + "\n";
  }
  const timeline::Run run = timeline::read(trace);
  const std::size_t narrow = 400;  // the events of the strings that end
  const std::size_t limit = std::size_t{64} << 10;
  ASSERT_LT(timeline::textPictureOf(timeline::firstEvents(run, narrow)).size() * 4, limit);
  std::size_t whole = 0;
  const std::size_t fit = timeline::eventsThatFit(run, true, limit, whole);
  EXPECT_GE(fit, narrow);
  ASSERT_LT(fit, run.events.size());
  EXPECT_LE(timeline::textPictureOf(timeline::firstEvents(run, fit)).size(), limit);
  EXPECT_GE(whole, timeline::textPictureOf(run).size());
}

// The first events of a run: its strings that end later are alive at the
// end of the part, and those built later are not in it.
TEST(TimelineBounds, TheFirstEventsAreAPartOfTheRun) {
  const timeline::Run run = timeline::read("构造函数 #1\n构造函数 #2\n析构函数 #1\n构造函数 #3\n");
  const timeline::Run part = timeline::firstEvents(run, 2);
  EXPECT_TRUE(part.part);
  ASSERT_EQ(part.rows.size(), 2U);
  EXPECT_FALSE(part.rows[0].end.has_value());
  EXPECT_NE(timeline::textPictureOf(part).find("still alive at the end of this part"),
            std::string::npos);
  EXPECT_EQ(timeline::firstEvents(run, 3).rows[0].end, std::optional<std::size_t>(2));
}

// --follow N: the strings that #N's value came from or went to, by copies
// and moves, built or assigned, either way; a swap is no arrow.
TEST(TimelineBounds, FollowsAValueAlongItsArrowsBothWays) {
  const timeline::Run run = timeline::read(
      "构造函数 #1\n复制构造函数执行... #2 ← #1\noperator[]const执行 #1\n构造函数 #4\n"
      "移动构造函数执行... #3 ← #2\n构造函数 #5\noperator=执行... #5 ← #3\nswap执行 #4 #5\n"
      "构造函数 #6\n析构函数 #2\n");
  EXPECT_EQ(timeline::followed(run, 3), (std::set<std::uint64_t>{1, 2, 3, 5}));
  EXPECT_EQ(timeline::followed(run, 1), (std::set<std::uint64_t>{1, 2, 3, 5}));
  EXPECT_EQ(timeline::followed(run, 4), (std::set<std::uint64_t>{4}));
  EXPECT_TRUE(timeline::followed(run, 9).empty());
}
