// A page of the lesson book: its columns, its source, its notes, its links
// and what ties a line of the trace to its source line and its mark; and the
// book: the lecture's steps, the pages' order, titles and links, and the
// index.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "english_words.hpp"
#include "page.hpp"
#include "text.hpp"
#include "trace.hpp"
#include "xml.hpp"

namespace {

using counted_test::english;

const char* const kPageReplacement = "\xEF\xBF\xBD";  // U+FFFD

// A page of `trace`, read as the book reads one.
std::string page(const std::string& trace, timeline::PageParts parts = {}) {
  timeline::Reading reading;
  reading.lines = true;
  if (parts.title.empty()) {
    parts.title = "lesson";
  }
  return timeline::pageOf(timeline::read(trace, reading), parts);
}

// The cells of the page's table, in order, of the given class ("" for the
// first column).
std::vector<std::string> cells(const std::string& html, const std::string& cls) {
  const std::string open = cls.empty() ? "><td>" : "<td class=\"" + cls + "\">";
  std::vector<std::string> out;
  for (std::size_t at = html.find(open); at != std::string::npos; at = html.find(open, at + 1)) {
    const std::size_t begin = at + open.size();
    out.push_back(html.substr(begin, html.find("</td>", begin) - begin));
  }
  return out;
}

const char* const kGbkTrace =
    "-- a & b\n"
    "\xB9\xB9\xD4\xEC\xBA\xAF\xCA\xFD #1\n"        // 构造函数 #1
    "<b>: \xCE\xF6\xB9\xB9\xBA\xAF\xCA\xFD #1\n";  // <b>: 析构函数 #1

TEST(TimelinePage, ReadsAGbkTraceAsUtf8AndOutInEnglish) {
  const std::string html = page(kGbkTrace);
  EXPECT_EQ(cells(html, ""),
            (std::vector<std::string>{"-- a &amp; b", "构造函数 #1", "&lt;b&gt;: 析构函数 #1"}));
  EXPECT_EQ(cells(html, "english"),
            (std::vector<std::string>{"", english("text") + " #1",
                                      "&lt;b&gt;: " + english("destructor") + " #1"}));
  EXPECT_EQ(html.find(kPageReplacement), std::string::npos);
}

TEST(TimelinePage, ShowsAnEnglishTraceOnce) {
  const std::string text = english("text") + " #1";
  const std::string copy = english("copy") + " #2 " + english("from") + " #1";
  const std::string html = page(text + "\n" + copy + "\n");
  EXPECT_EQ(cells(html, ""),
            (std::vector<std::string>{timeline::escaped(text), timeline::escaped(copy)}));
  EXPECT_EQ(cells(html, "english"), std::vector<std::string>{});
}

TEST(TimelinePage, NumbersEachLineOfItsSourceCrLfOrNot) {
  timeline::PageParts parts;
  parts.source = "int main() {\r\n  return 0;\r\n}\r\n";
  const std::string html = page("", parts);
  EXPECT_NE(html.find("<pre><code><span class=\"line\" id=\"source-1\"><span class=\"number\">1"
                      "</span>int main() {</span>\n<span class=\"line\" id=\"source-2\">"),
            std::string::npos)
      << html;
  EXPECT_NE(html.find("id=\"source-3\"><span class=\"number\">3</span>}</span>\n</code></pre>"),
            std::string::npos);
  EXPECT_EQ(html.find(kPageReplacement), std::string::npos);
}

TEST(TimelinePage, EscapesItsTitleAndDeclaresItsCharset) {
  timeline::PageParts parts;
  parts.title = "a <b> & \"c\"";
  parts.source = "x < y";
  const std::string html = page("", parts);
  EXPECT_NE(html.find("<meta charset=\"utf-8\">"), std::string::npos);
  EXPECT_NE(html.find("<title>a &lt;b&gt; &amp; &quot;c&quot;</title>"), std::string::npos);
  EXPECT_NE(html.find("<h1>a &lt;b&gt; &amp; &quot;c&quot;</h1>"), std::string::npos);
  EXPECT_NE(html.find("</span>x &lt; y</span>"), std::string::npos);
}

TEST(TimelinePage, DrawsNoTimelineOfARunWithoutStrings) {
  const std::string empty = page("hello\n");
  EXPECT_EQ(empty.find("<svg"), std::string::npos);
  EXPECT_NE(empty.find("No string was built in this run."), std::string::npos);
  EXPECT_NE(page("构造函数\n").find("<svg"), std::string::npos);
}

TEST(TimelinePage, ShowsTheTranscriptsProseAndWhatACheckerReported) {
  timeline::PageParts parts;
  parts.notes =
      "The first `a` is\nbuilt here.\n\n  $ lesson\n  构造函数\n\nThen <it> ends.\n\n"
      "Its timeline, as text, which the page draws as its picture.\n\n"
      "  $ lesson | counted-string-timeline --text\n";
  parts.report = "==1== Invalid read of size 1\n";
  const std::string html = page("构造函数\n", parts);
  EXPECT_NE(
      html.find("<p>The first <code>a</code> is built here.</p>\n<p>Then &lt;it&gt; ends.</p>"),
      std::string::npos)
      << html;
  EXPECT_EQ(html.find("$ lesson"), std::string::npos);
  EXPECT_EQ(html.find("Its timeline, as text"), std::string::npos);
  EXPECT_NE(html.find("<h2>What valgrind reports</h2>\n<pre>==1== Invalid read of size 1\n</pre>"),
            std::string::npos);
  EXPECT_EQ(page("").find("id=\"report\""), std::string::npos);
}

// The table of the program's classes, as counted-string-members writes it,
// escaped, in the reading between the explanation and the checker's report;
// an empty one, which the tool writes for a program without a class, is
// no table.
TEST(TimelinePage, ShowsTheTableOfItsClassesWhereItHasOne) {
  timeline::PageParts parts;
  parts.notes = "Its table says so.\n";
  parts.members =
      "struct Named<counted::String> (line 17)\r\n"
      "    implicitly deleted: member `a` (line 3), of type `const A&`, cannot be assigned\n";
  parts.report = "==1== all is well\n";
  const std::string html = page("", parts);
  const std::size_t at =
      html.find("<section id=\"members\">\n<h2>Its classes' special members</h2>");
  ASSERT_NE(at, std::string::npos) << html;
  EXPECT_NE(html.find("<pre>struct Named&lt;counted::String&gt; (line 17)\n    implicitly deleted: "
                      "member `a` (line 3), of type `const A&amp;`, cannot be assigned\n</pre>",
                      at),
            std::string::npos)
      << html;
  EXPECT_LT(html.find("id=\"notes\""), at);
  EXPECT_LT(at, html.find("id=\"report\""));
  EXPECT_LT(html.find("id=\"report\""), html.find("class=\"stage\""));
  parts.members.clear();
  EXPECT_EQ(page("", parts).find("id=\"members\""), std::string::npos);
}

TEST(TimelinePage, LinksTheBooksOtherPages) {
  timeline::PageParts parts;
  parts.previous = "a.html";
  parts.next = "c.html";
  parts.index = "index.html";
  const std::string html = page("", parts);
  EXPECT_NE(html.find("<a rel=\"prev\" href=\"a.html\">"), std::string::npos);
  EXPECT_NE(html.find("<a rel=\"next\" href=\"c.html\">"), std::string::npos);
  EXPECT_NE(html.find("<a rel=\"index\" href=\"index.html\">"), std::string::npos);
  EXPECT_EQ(page("").find("<nav>"), std::string::npos);
}

// A line that a class's member wrote lights the statement that called it,
// and marks the member's line beside it.
TEST(TimelinePage, LightsTheStatementThatCalledAClassesMember) {
  timeline::PageParts parts;
  parts.sourceName = "lessons/lesson.cpp";
  const std::string html = page(
      "构造函数 #1 @ lesson.cpp:23\n复制构造函数执行... #2 ← #1 @ lesson.cpp:17 from :26\n", parts);
  EXPECT_NE(html.find("<tr class=\"said\" data-event=\"1\" data-source=\"26\" "
                      "data-member=\"17\"><td>"),
            std::string::npos)
      << html;
  EXPECT_NE(html.find("<span class=\"place\"> @ lesson.cpp:17 from :26</span>"), std::string::npos);
}

TEST(TimelinePage, TiesEachLineToItsEventAndItsSourceLine) {
  timeline::PageParts parts;
  parts.sourceName = "lessons/lesson.cpp";
  const std::string html = page(
      "构造函数 #1 @ /abs/lessons/lesson.cpp:4\nhi\n复制构造函数执行... #2 ← #1 @ lesson.cpp:5\n"
      "operator[]const执行 #1 @ lesson.cpp:5\n构造函数 #3 @ other.cpp:9\n",
      parts);
  EXPECT_NE(html.find("<tr class=\"said\" data-event=\"0\" data-source=\"4\"><td>"),
            std::string::npos)
      << html;
  EXPECT_NE(html.find("<tr data-event=\"1\"><td>hi</td>"), std::string::npos);
  // A read counted with its copy is the copy's.
  EXPECT_NE(html.find("<tr class=\"said\" data-event=\"2\" data-source=\"5\"><td>operator[]const"),
            std::string::npos);
  // A line of another file is no line of this source.
  // Its place stands in a span of its own, which the presenter's view
  // leaves out, in both columns.
  EXPECT_NE(html.find("<tr class=\"said\" data-event=\"3\"><td>构造函数 #3<span class=\"place\"> @ "
                      "other.cpp:9</span></td><td class=\"english\">text constructor #3<span "
                      "class=\"place\"> @ other.cpp:9</span></td>"),
            std::string::npos)
      << html;
}

// A swap's line names both its strings, in both columns.
TEST(TimelinePage, ShowsEveryStringALineNames) {
  const std::string html =
      page("构造函数 #1\n构造函数 #2\nswap执行 #1 #2\n", timeline::PageParts());
  EXPECT_NE(html.find("<td>swap执行 #1 #2</td><td class=\"english\">swap #1 #2</td>"),
            std::string::npos)
      << html;
}

// A lecture of its own: the demo, which is no lesson; a lesson with code,
// a link and a link within the docs' page in what it teaches; a lesson that
// the build does not have; and a row that ends in CR LF.
const char* const kLecture =
    "# Teaching\n"
    "\n"
    "| Step | Lesson | Exercise | What it teaches |\n"
    "|---|---|---|---|\n"
    "| 1 | the demo | | a deep copy |\n"
    "| 2 | [`beta`](../lessons/beta.cpp) | [`b`](../exercises/b/README.md) | "
    "`a < b` and [the rules](value-semantics.md), seen under valgrind ([below](#below)) |\n"
    "| 3 | [`gone`](../lessons/gone.cpp) | | what no build has |\n"
    "| 14 | [`alpha`](../lessons/alpha.cpp) | | moves & copies |\r\n"
    "\n"
    "| 15 | [`exercise`](../exercises/exercise/README.md) | | no lesson |\n";

TEST(TimelineBook, ReadsTheLecturesStepsThatShowALesson) {
  const std::vector<timeline::Step> steps = timeline::lectureOf(kLecture);
  ASSERT_EQ(steps.size(), 3U);
  EXPECT_EQ(steps[0].number, "2");
  EXPECT_EQ(steps[0].lesson, "beta");
  EXPECT_EQ(steps[0].teaches,
            "`a < b` and [the rules](value-semantics.md), seen under valgrind ([below](#below))");
  EXPECT_EQ(steps[1].lesson, "gone");
  EXPECT_EQ(steps[2].number, "14");
  EXPECT_EQ(steps[2].lesson, "alpha");
  EXPECT_EQ(steps[2].teaches, "moves & copies");
}

// The book of three lessons, given in the order of their names, as the
// build finds them: two the lecture names, one it does not; and three the
// build left out, for two reasons.
std::vector<timeline::BookFile> threeLessons() {
  timeline::Reading reading;
  reading.lines = true;
  std::vector<timeline::Lesson> lessons;
  for (const char* name : {"alpha", "beta", "extra"}) {
    timeline::Lesson& lesson = lessons.emplace_back();
    lesson.name = name;
    lesson.run = timeline::read("构造函数 #1\n", reading);
    lesson.parts.source = std::string("// ") + name + "\n";
  }
  return timeline::bookOf(timeline::lectureOf(kLecture), lessons,
                          {{"gamma", "valgrind was not found"},
                           {"delta", "valgrind was not found"},
                           {"omega", "it <crashes>"}});
}

TEST(TimelineBook, OrdersItsPagesAsTheLectureThenTheOthers) {
  const std::vector<timeline::BookFile> book = threeLessons();
  ASSERT_EQ(book.size(), 4U);
  EXPECT_EQ(book[0].name, "beta.html");
  EXPECT_EQ(book[1].name, "alpha.html");
  EXPECT_EQ(book[2].name, "extra.html");
  EXPECT_EQ(book[3].name, "index.html");
  EXPECT_NE(book[0].text.find("<title>Step 2: beta</title>"), std::string::npos);
  EXPECT_NE(book[1].text.find("<h1>Step 14: alpha</h1>"), std::string::npos);
  EXPECT_NE(book[2].text.find("<h1>extra</h1>"), std::string::npos);
  EXPECT_NE(book[1].text.find("</span>// alpha</span>"), std::string::npos);
}

TEST(TimelineBook, LinksEachPageToTheOnesBeforeAndAfterIt) {
  const std::vector<timeline::BookFile> book = threeLessons();
  const auto navigation = [&](std::size_t k) {
    const std::string& text = book[k].text;
    const std::size_t start = text.find("<nav>\n");
    return text.substr(start, text.find("</nav>", start) - start);
  };
  const std::string index = "<a rel=\"index\" href=\"index.html\">the lessons</a>\n";
  EXPECT_EQ(navigation(0),
            "<nav>\n" + index + "<a rel=\"next\" href=\"alpha.html\">next &rarr;</a>\n");
  EXPECT_EQ(navigation(1), "<nav>\n<a rel=\"prev\" href=\"beta.html\">&larr; previous</a>\n" +
                               index + "<a rel=\"next\" href=\"extra.html\">next &rarr;</a>\n");
  EXPECT_EQ(navigation(2),
            "<nav>\n<a rel=\"prev\" href=\"alpha.html\">&larr; previous</a>\n" + index);
}

TEST(TimelineBook, IndexesItsPagesWithWhatEachTeachesAndWhatItLeftOut) {
  EXPECT_EQ(threeLessons()[3].text,
            "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
            "<title>counted-string: the lessons</title>\n</head>\n<body>\n"
            "<h1>counted-string: the lessons</h1>\n"
            "<p>In the order of a lecture on value semantics, each lesson with what it "
            "teaches.</p>\n<ul>\n"
            "<li><a href=\"beta.html\">Step 2: beta</a>: <code>a &lt; b</code> and the rules, "
            "seen under valgrind</li>\n"
            "<li><a href=\"alpha.html\">Step 14: alpha</a>: moves &amp; copies</li>\n"
            "<li><a href=\"extra.html\">extra</a>: </li>\n</ul>\n"
            "<p id=\"left-out\">Left out of this build, as valgrind was not found: "
            "<span>gamma</span>, <span>delta</span>. Left out of this build, as it "
            "&lt;crashes&gt;: <span>omega</span>.</p>\n"
            "</body>\n</html>\n");
  // A build that leaves none out says nothing of it.
  EXPECT_EQ(timeline::bookOf({}, {}, {}).back().text.find("left-out"), std::string::npos);
}

// A lesson's name is the name of its page's file, as the command line gave
// its bytes: each link to the page percent-encodes those that are not plain
// in a URL (a byte that is no UTF-8, '#', '?', '%', a space), so that it
// opens that file, and the page's name as text is UTF-8, as the index
// declares.
TEST(TimelineBook, LinksAPageOfAnyNameToItsFile) {
  timeline::Reading reading;
  reading.lines = true;
  std::vector<timeline::Lesson> lessons;
  for (const char* name : {"m\xFF", "a#b?c", "50% d", "plain-name_1.x~"}) {
    timeline::Lesson& lesson = lessons.emplace_back();
    lesson.name = name;
    lesson.run = timeline::read("构造函数 #1\n", reading);
  }
  const std::vector<timeline::BookFile> book =
      timeline::bookOf({}, lessons, {{"n\xFE", "valgrind was not found"}});
  ASSERT_EQ(book.size(), 5U);
  EXPECT_EQ(book[0].name, "m\xFF.html");
  const std::string& index = book.back().text;
  for (const char* href : {"href=\"m%FF.html\"", "href=\"a%23b%3Fc.html\"",
                           "href=\"50%25%20d.html\"", "href=\"plain-name_1.x~.html\""}) {
    EXPECT_NE(index.find(href), std::string::npos) << href << "\n" << index;
  }
  EXPECT_NE(book[1].text.find("<a rel=\"prev\" href=\"m%FF.html\">"), std::string::npos);
  EXPECT_NE(book[1].text.find("<a rel=\"next\" href=\"50%25%20d.html\">"), std::string::npos);
  for (const timeline::BookFile& file : book) {
    EXPECT_EQ(timeline::cleaned(file.text, true), file.text) << file.name;
  }
}

}  // namespace

namespace {

// A page of a long run stays small: its trace's first 4,000 lines, or
// fewer where its timeline would pass 4 MB, and the timeline of those
// lines, saying so.
TEST(TimelinePage, HoldsALongRunWithinItsLimits) {
  const auto rowsOf = [](const std::string& html) {
    std::size_t rows = 0;
    for (std::size_t at = html.find("<tr"); at != std::string::npos;
         at = html.find("<tr", at + 1)) {
      ++rows;
    }
    return rows;
  };
  std::string trace;
  for (int id = 1; id <= 4100; ++id) {
    trace += "构造函数 #" + std::to_string(id) + " @ a.cpp:3\n";
  }
  const std::string html = page(trace);
  EXPECT_EQ(rowsOf(html), 4000U);
  EXPECT_NE(html.find("Its other 100 lines are left out: a page holds at most 4000 lines of a "
                      "trace and 4 MB of its timeline. Draw the rest with "
                      "counted-string-timeline --lines 4001-"),
            std::string::npos);
  EXPECT_NE(html.find("data-string=\"4000\""), std::string::npos);
  EXPECT_EQ(html.find("data-string=\"4001\""), std::string::npos);
  std::string wide;
  for (int k = 0; k < 1000; ++k) {
    wide += std::string(2000, '"') + "\n构造函数 #" + std::to_string(k + 1) + "\n";
  }
  const std::string held = page(wide);
  EXPECT_LT(rowsOf(held), 1000U);
  EXPECT_LT(held.size(), std::size_t{12} << 20);
  EXPECT_NE(held.find(" lines are left out"), std::string::npos);
  // Lines whose places are long, which both columns show.
  std::string placed;
  const std::string file(2000, 'f');
  for (int k = 0; k < 4000; ++k) {
    placed += "构造函数 #" + std::to_string(k + 1) + " @ " + file + ".cpp:1\n";
  }
  const std::string table = page(placed);
  EXPECT_LT(rowsOf(table), 4000U);
  EXPECT_LT(table.size(), std::size_t{12} << 20);
  const std::string small = page("构造函数 #1\n");
  EXPECT_EQ(small.find("left out"), std::string::npos);
}

}  // namespace
