#include "page.hpp"

#include <algorithm>
#include <regex>

#include "page_files.hpp"
#include "select.hpp"
#include "summary.hpp"
#include "svg.hpp"
#include "text.hpp"
#include "xml.hpp"

namespace timeline {
namespace {

// The most lines of a trace that a page holds, each a row of its table, and
// the most bytes of its timeline (as summary.hpp estimates them), so that a
// page of a long run stays small enough to open: it holds the trace's lines
// from the first as far as both limits allow. Its table, each line's bytes
// escaped in two columns, then takes at most twice its timeline's estimate,
// and the page some 12 MB.
constexpr std::size_t kPageLines = 4000;
constexpr std::size_t kPageBytes = std::size_t{4} << 20;

// The line as a reader of UTF-8 text reads it: a GBK build's trace line in
// the UTF-8 build's words, any other as written.
std::string readable(const Line& line) {
  if (!line.said) {
    return line.output;
  }
  Said said = *line.said;
  said.place.reset();
  const Words words = said.words == Words::kGbk ? Words::kUtf8 : said.words;
  return line.output + say(said, words);
}

// A Chinese trace line read out in English, without its place; nothing for
// a line of the program's own, or one already in English.
std::string inEnglish(const Line& line) {
  if (!line.said || line.said->words == Words::kEnglish) {
    return "";
  }
  Said said = *line.said;
  said.place.reset();
  return line.output + say(said, Words::kEnglish);
}

// The place a trace line names, as it ends the line: " @ FILE:LINE", and
// " from :N" where a class's member wrote it.
std::string placeOf(const Line& line) {
  return line.said && line.said->place
             ? std::string(counted::trace::kAt) + counted::trace::placeText(*line.said->place)
             : "";
}

// A cell of a trace line, or of its English where `english`: its text, then
// its place, in a span of its own that the presenter's view leaves out.
void cell(Xml& html, const std::string& text, const std::string& place, bool english) {
  html.open("td");
  if (english) {
    html.attribute("class", "english");
  }
  html.text(cleaned(text));
  if (!place.empty() && !text.empty()) {
    html.open("span").attribute("class", "place").text(cleaned(place)).close();
  }
  html.close();
}

std::string nameOf(std::string_view path) {
  const std::size_t slash = path.find_last_of("/\\");
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

// Markdown's `code` as HTML, the rest as text.
void prose(Xml& html, std::string_view text) {
  for (bool code = false; !text.empty(); code = !code) {
    const std::size_t tick = text.find('`');
    if (code) {
      html.open("code").text(text.substr(0, tick)).close();
    } else {
      html.text(text.substr(0, tick));
    }
    text = tick == std::string_view::npos ? std::string_view() : text.substr(tick + 1);
  }
}

// The explanation of a transcript: its prose, the lines that are neither a
// command nor its output, a paragraph for each run of them; but for the
// paragraph that introduces the transcript's own timeline, as text, which
// the page shows as its picture.
void notes(Xml& html, std::string_view transcript) {
  std::vector<std::string> paragraphs;
  std::string paragraph;
  bool introduces = false;  // the last paragraph comes right before this line
  while (!transcript.empty()) {
    const std::size_t end = transcript.find('\n');
    const std::string_view line = transcript.substr(0, end);
    transcript = end == std::string_view::npos ? std::string_view() : transcript.substr(end + 1);
    const bool command = line.substr(0, 4) == "  $ ";
    if (line.substr(0, 2) == "  " || line.find_first_not_of(" \t\r") == std::string_view::npos) {
      if (!paragraph.empty()) {
        paragraphs.push_back(paragraph);
        paragraph.clear();
        introduces = true;
      }
      if (command && introduces && line.find("counted-string-timeline") != std::string_view::npos) {
        paragraphs.pop_back();
      }
      introduces = introduces && !command && line.substr(0, 2) != "  ";
    } else {
      paragraph += (paragraph.empty() ? "" : " ") + cleaned(line);
    }
  }
  if (!paragraph.empty()) {
    paragraphs.push_back(paragraph);
  }
  for (const std::string& kept : paragraphs) {
    html.open("p");
    prose(html, kept);
    html.close().text("\n");
  }
}

// The links to the book's other pages, where it has any.
void navigation(Xml& html, const PageParts& parts) {
  if (parts.previous.empty() && parts.next.empty() && parts.index.empty()) {
    return;
  }
  const auto link = [&](const std::string& href, const char* rel, Fixed text) {
    if (!href.empty()) {
      html.open("a").attribute("rel", rel).attribute("href", hrefOf(href)).markup(text).close();
      html.text("\n");
    }
  };
  html.open("nav").text("\n");
  link(parts.previous, "prev", "&larr; previous");
  link(parts.index, "index", "the lessons");
  link(parts.next, "next", "next &rarr;");
  html.close().text("\n");
}

// The reading: the explanation of the run, the table of the program's
// classes that it may speak of, and what valgrind reports.
void reading(Xml& html, const PageParts& parts, const std::string& title) {
  html.open("div").attribute("class", "reading").text("\n");
  navigation(html, parts);
  html.open("h1").text(title).close().text("\n");
  html.open("section").attribute("id", "notes").text("\n");
  html.open("h2").text("What it shows").close().text("\n");
  notes(html, parts.notes);
  html.close().text("\n");
  if (!parts.members.empty()) {
    html.open("section").attribute("id", "members").text("\n");
    html.open("h2").text("Its classes' special members").close().text("\n");
    html.open("p");
    prose(html,
          "The six of each class of the program, as the compiler has them "
          "(`counted-string-members`).");
    html.close().text("\n");
    html.open("pre").text(cleaned(parts.members, true)).close().text("\n");
    html.close().text("\n");
  }
  if (!parts.report.empty()) {
    html.open("section").attribute("id", "report").text("\n");
    html.open("h2").text("What valgrind reports").close().text("\n");
    html.open("pre").text(cleaned(parts.report, true)).close().text("\n");
    html.close().text("\n");
  }
  navigation(html, parts);
  html.close().text("\n");
}

// The run's trace, each line tied to its event and its line of code.
void trace(Xml& html, const Run& run, const PageParts& parts, std::size_t lines) {
  html.open("section").attribute("id", "trace").text("\n");
  html.open("h2").text("What it writes").close().text("\n");
  html.open("p")
      .markup("Click a line, or step with &rarr; and &larr;; <kbd>p</kbd>: the presenter's view.")
      .close()
      .text("\n");
  html.open("table").text("\n");
  const std::string file = nameOf(parts.sourceName);
  // Chinese lines are read out in English in a column beside them; a run of
  // English lines alone has no such column.
  const bool readOut = std::any_of(run.lines.begin(), run.lines.end(),
                                   [](const Line& line) { return !inEnglish(line).empty(); });
  for (std::size_t k = 0; k < lines; ++k) {
    const Line& line = run.lines[k];
    html.open("tr");
    if (line.said) {
      html.attribute("class",
                     "said");  // a trace line, which the presenter's view keeps on one line
    }
    if (line.event) {
      html.attribute("data-event", *line.event);
    }
    // The line of code it lights: the statement that called a class's
    // member, and that member's line beside it, where the trace names them.
    if (line.said && line.said->place) {
      const Place& place = *line.said->place;
      if (place.statement && nameOf(place.statement->file) == file) {
        html.attribute("data-source", place.statement->line);
      } else if (!place.statement && nameOf(place.file) == file) {
        html.attribute("data-source", place.line);
      }
      if (place.statement && nameOf(place.file) == file) {
        html.attribute("data-member", place.line);
      }
    }
    const std::string place = placeOf(line);
    cell(html, readable(line), place, false);
    if (readOut) {
      cell(html, inEnglish(line), place, true);
    }
    html.close().text("\n");
  }
  html.close().text("\n");
  if (run.lines.size() > lines) {
    html.open("p")
        .text("Its other " + std::to_string(run.lines.size() - lines) +
              " lines are left out: a page holds at most " + std::to_string(kPageLines) +
              " lines of a trace and " + std::to_string(kPageBytes >> 20) +
              " MB of its timeline. Draw the rest with counted-string-timeline --lines " +
              std::to_string(lines + 1) + "-, or count them with counted-string-profile.")
        .close()
        .text("\n");
  }
  html.close().text("\n");
}

// The program's source, a line each, numbered.
void source(Xml& html, const PageParts& parts) {
  html.open("section").attribute("id", "source").text("\n");
  html.open("h2").text("The program").close().text("\n");
  html.open("pre").open("code");
  const std::string source = cleaned(parts.source, true);
  std::size_t number = 0;
  for (std::size_t at = 0; at < source.size();) {
    const std::size_t end = source.find('\n', at);
    const std::string_view line =
        std::string_view(source).substr(at, end == std::string::npos ? end : end - at);
    ++number;
    html.open("span")
        .attribute("class", "line")
        .attribute("id", "source-" + std::to_string(number));
    html.open("span").attribute("class", "number").text(std::to_string(number)).close();
    html.text(line).close().text("\n");
    at = end == std::string::npos ? source.size() : end + 1;
  }
  html.close().close().text("\n").close().text("\n");
}

// The start of a page, up to its style: its language, charset and title.
void head(Xml& html, const std::string& title) {
  html.markup("<!DOCTYPE html>\n").open("html").attribute("lang", "en").text("\n");
  html.open("head").text("\n").openVoid("meta").attribute("charset", "utf-8").text("\n");
  html.open("title").text(title).close().text("\n");
}

// What a step teaches, as the index shows it: its links as their text, but
// a link within the docs' own page, " ([below](#...))", which says nothing
// here, left out; its `code` as code.
void teaching(Xml& html, const std::string& markdown) {
  static const std::regex within(R"( \(\[[^\]]*\]\(#[^)]*\)\))");
  static const std::regex link(R"(\[([^\]]*)\]\([^)]*\))");
  prose(html, std::regex_replace(std::regex_replace(cleaned(markdown), within, ""), link, "$1"));
}

}  // namespace

std::string pageOf(const Run& run, const PageParts& parts, const Sources& sources) {
  const std::string title = cleaned(parts.title);
  Xml html;
  head(html, title);
  // The run fills the window, the trace, the program and the timeline each
  // scrolling in a box of their own, so that the three lines lit together are
  // in sight together; a trace line wraps, so that its English is in sight
  // too. In a window as wide as a projector's, the reading stands at the
  // left; in a narrow one, above the run (page.css).
  html.open("style").text("\n").markup(kPageStyle).text("\n").close().text("\n");
  html.close().text("\n").open("body").text("\n");
  html.open("div").attribute("class", "book").text("\n");
  reading(html, parts, title);
  html.open("div").attribute("class", "stage").text("\n");
  // The lines it holds, and the events of its timeline: those of its lines.
  std::size_t whole = 0;
  std::size_t fit = eventsThatFit(run, false, kPageBytes, whole);
  std::size_t lines = std::min(run.lines.size(), kPageLines);
  if (fit < run.events.size()) {
    lines = std::min(lines, run.events[fit].line - 1);
  }
  while (fit > 0 && run.events[fit - 1].line > lines) {
    --fit;
  }
  if (lines < run.lines.size() && fit == run.events.size()) {
    fit = static_cast<std::size_t>(
        std::find_if(run.events.begin(), run.events.end(),
                     [&](const Event& event) { return event.line > lines; }) -
        run.events.begin());
  }
  trace(html, run, parts, lines);
  source(html, parts);
  html.open("section").attribute("id", "timeline").text("\n");
  html.open("h2").text("Its timeline").close().text("\n");
  if (run.rows.empty() && !run.hasString) {
    html.open("p").text("No string was built in this run.").close().text("\n");
  } else if (fit < run.events.size()) {
    html.add(svgPicture(firstEvents(run, fit), sources));
  } else {
    html.add(svgPicture(run, sources));
  }
  html.close().text("\n").close().text("\n").close().text("\n");
  // Stepping through the run, with the keys or a click (page.js).
  html.open("script").text("\n").markup(kPageScript).close().text("\n");
  html.close().text("\n").close().text("\n");
  return html.str();
}

std::vector<Step> lectureOf(std::string_view markdown) {
  static const std::regex row(
      R"(\| ([0-9]+) \| \[`([A-Za-z0-9_]+)`\]\(\.\./lessons/[^|]*\|[^|]*\| (.*) \|)");
  std::vector<Step> steps;
  while (!markdown.empty()) {
    const std::size_t end = markdown.find('\n');
    std::string line(markdown.substr(0, end));
    markdown = end == std::string_view::npos ? std::string_view() : markdown.substr(end + 1);
    if (!line.empty() && line.back() == '\r') {
      line.pop_back();
    }
    std::smatch found;
    if (std::regex_match(line, found, row)) {
      steps.push_back({found[1], found[2], found[3]});
    }
  }
  return steps;
}

namespace {

// A lesson of the book, and its step, where the lecture names it.
using Placed = std::pair<const Lesson*, const Step*>;

// The lessons in the lecture's order, each with its step; then those that
// the lecture does not name, in the order given.
std::vector<Placed> orderOf(const std::vector<Step>& lecture, const std::vector<Lesson>& lessons) {
  std::vector<Placed> order;
  const auto placed = [&](const Lesson& lesson) {
    return std::any_of(order.begin(), order.end(),
                       [&](const Placed& entry) { return entry.first == &lesson; });
  };
  for (const Step& step : lecture) {
    for (const Lesson& lesson : lessons) {
      if (lesson.name == step.lesson && !placed(lesson)) {
        order.emplace_back(&lesson, &step);
      }
    }
  }
  for (const Lesson& lesson : lessons) {
    if (!placed(lesson)) {
      order.emplace_back(&lesson, nullptr);
    }
  }
  return order;
}

// The lessons left out, a sentence for each reason, as "Left out of this
// build, as valgrind was not found: <span>dangling</span>."
void leftOutOf(Xml& html, const std::vector<LeftOut>& leftOut) {
  html.open("p").attribute("id", "left-out");
  for (std::size_t k = 0; k < leftOut.size(); ++k) {
    const std::string& why = leftOut[k].why;
    const bool first = k == 0 || leftOut[k - 1].why != why;
    const bool last = k + 1 == leftOut.size() || leftOut[k + 1].why != why;
    html.text(first ? std::string(k == 0 ? "" : " ") + "Left out of this build, as " + why + ": "
                    : ", ");
    html.open("span").text(cleaned(leftOut[k].lesson)).close().text(last ? "." : "");
  }
  html.close().text("\n");
}

// The index: its entries, a link to each page with what it teaches, and the
// lessons left out.
std::string indexOf(const Xml& entries, const std::vector<LeftOut>& leftOut) {
  Xml index;
  head(index, "counted-string: the lessons");
  index.close().text("\n").open("body").text("\n");
  index.open("h1").text("counted-string: the lessons").close().text("\n");
  index.open("p")
      .text("In the order of a lecture on value semantics, each lesson with what it teaches.")
      .close()
      .text("\n");
  index.open("ul").text("\n").add(entries).close().text("\n");
  if (!leftOut.empty()) {
    leftOutOf(index, leftOut);
  }
  index.close().text("\n").close().text("\n");
  return index.str();
}

}  // namespace

std::vector<BookFile> bookOf(const std::vector<Step>& lecture, const std::vector<Lesson>& lessons,
                             const std::vector<LeftOut>& leftOut, const Sources& sources) {
  const std::vector<Placed> order = orderOf(lecture, lessons);
  std::vector<BookFile> book;
  Xml entries;
  for (std::size_t k = 0; k < order.size(); ++k) {
    const auto& [lesson, step] = order[k];
    PageParts parts = lesson->parts;
    parts.title = step != nullptr ? "Step " + step->number + ": " + lesson->name : lesson->name;
    parts.previous = k > 0 ? order[k - 1].first->name + ".html" : "";
    parts.next = k + 1 < order.size() ? order[k + 1].first->name + ".html" : "";
    parts.index = "index.html";
    book.push_back({lesson->name + ".html", pageOf(lesson->run, parts, sources)});
    entries.open("li").open("a").attribute("href", hrefOf(lesson->name + ".html"));
    entries.text(cleaned(parts.title));
    entries.close().text(": ");
    teaching(entries, step != nullptr ? step->teaches : "");
    entries.close().text("\n");
  }
  book.push_back({"index.html", indexOf(entries, leftOut)});
  return book;
}

}  // namespace timeline
