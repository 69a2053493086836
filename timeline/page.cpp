// A page of a lesson book, standing alone, offline.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "picture.hpp"
#include "text.hpp"

namespace timeline {
namespace {

// The line as a reader of UTF-8 text reads it: a GBK build's trace line in
// the UTF-8 build's words, any other as written.
std::string readable(const Line& line) {
  if (!line.said) {
    return line.output;
  }
  const Words words = line.said->words == Words::kGbk ? Words::kUtf8 : line.said->words;
  return line.output + say(*line.said, words);
}

// A Chinese trace line read out in English; nothing for a line of the
// program's own, or one already in English.
std::string inEnglish(const Line& line) {
  return line.said && line.said->words != Words::kEnglish
             ? line.output + say(*line.said, Words::kEnglish)
             : std::string();
}

std::string nameOf(std::string_view path) {
  const std::size_t slash = path.find_last_of("/\\");
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

// Markdown's `code` as HTML, the rest escaped.
std::string prose(std::string_view text) {
  std::string out;
  bool code = false;
  for (const char c : text) {
    if (c == '`') {
      out += code ? "</code>" : "<code>";
      code = !code;
    } else {
      out += escaped(std::string_view(&c, 1));
    }
  }
  return out + (code ? "</code>" : "");
}

// The explanation of a transcript: its prose, the lines that are neither a
// command nor its output, a paragraph for each run of them; but for the
// paragraph that introduces the transcript's own timeline, as text, which
// the page shows as its picture.
std::string notesOf(std::string_view transcript) {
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
        paragraphs.push_back("<p>" + prose(paragraph) + "</p>\n");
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
    paragraphs.push_back("<p>" + prose(paragraph) + "</p>\n");
  }
  std::string out;
  for (const std::string& kept : paragraphs) {
    out += kept;
  }
  return out;
}

std::string link(const std::string& href, const std::string& rel, const std::string& text) {
  return href.empty()
             ? ""
             : "<a rel=\"" + rel + "\" href=\"" + escaped(cleaned(href)) + "\">" + text + "</a>\n";
}

}  // namespace

std::string pageOf(const Run& run, const PageParts& parts, const Sources& sources) {
  const std::string title = escaped(cleaned(parts.title));
  const std::string navigation = parts.previous.empty() && parts.next.empty() && parts.index.empty()
                                     ? std::string()
                                     : "<nav>\n" + link(parts.previous, "prev", "&larr; previous") +
                                           link(parts.index, "index", "the lessons") +
                                           link(parts.next, "next", "next &rarr;") + "</nav>\n";
  // The run fills the window: the trace, the program and the timeline each
  // scroll in a box of their own, so that the three lines lit together are
  // in sight together; a trace line wraps, so that its English is in sight
  // too. In a window as wide as a projector's, the reading stands at the
  // left; in a narrow one, above the run.
  std::string page =
      "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n<title>" + title +
      "</title>\n<style>\n"
      "body{font-family:sans-serif;margin:0}nav a{margin-right:2em}"
      "pre{background:#f6f6f6;padding:.5em 1em;overflow:auto}"
      ".reading{padding:0 1.5em}"
      ".stage{display:grid;gap:.5em;padding:.5em;height:100vh;box-sizing:border-box;"
      "grid-template-rows:repeat(3,minmax(0,1fr))}"
      ".stage section{overflow:auto;border:1px solid #ddd;padding:0 .5em;min-width:0}"
      ".stage pre{margin:0}"
      "@media (min-width:60em){.book{display:grid;grid-template-columns:minmax(16em,24em) "
      "minmax(0,1fr);grid-template-rows:100vh}.reading{overflow:auto}"
      ".stage{height:auto;min-height:0;grid-template-columns:minmax(0,1fr) minmax(0,1fr);"
      "grid-template-rows:minmax(0,1fr) minmax(0,1fr)}#timeline{grid-column:1/3}}"
      "#trace table{border-collapse:collapse;width:100%}#trace td{padding:0 1em 0 0;"
      "font-family:monospace;white-space:pre-wrap;overflow-wrap:anywhere;vertical-align:top}"
      "#trace td.english{color:#555}#trace tr{cursor:pointer}"
      "#trace tr.current,#source .current{background:#fe9}"
      "#source .number{display:inline-block;width:3em;color:#888;user-select:none}"
      "#timeline svg.timeline{max-width:none}\n</style>\n</head>\n<body>\n<div class=\"book\">\n";

  // The reading: the explanation of the run, and what valgrind reports.
  page += "<div class=\"reading\">\n" + navigation + "<h1>" + title + "</h1>\n" +
          "<section id=\"notes\">\n<h2>What it shows</h2>\n" + notesOf(parts.notes) +
          "</section>\n";
  if (!parts.report.empty()) {
    page += "<section id=\"report\">\n<h2>What valgrind reports</h2>\n<pre>" +
            escaped(cleaned(parts.report, true)) + "</pre>\n</section>\n";
  }
  page += navigation + "</div>\n";

  // The run: its trace, each line tied to its event and its line of code.
  page +=
      "<div class=\"stage\">\n<section id=\"trace\">\n<h2>What it writes</h2>\n"
      "<p>Click a line, or step with &rarr; and &larr;.</p>\n<table>\n";
  const std::string file = nameOf(parts.sourceName);
  // Chinese lines are read out in English in a column beside them; a run of
  // English lines alone has no such column.
  const bool readOut = std::any_of(run.lines.begin(), run.lines.end(),
                                   [](const Line& line) { return !inEnglish(line).empty(); });
  for (const Line& line : run.lines) {
    std::string attributes;
    if (line.event) {
      attributes += " data-event=\"" + std::to_string(*line.event) + "\"";
    }
    if (line.said && line.said->place && nameOf(line.said->place->file) == file) {
      attributes += " data-source=\"" + std::to_string(line.said->place->line) + "\"";
    }
    page +=
        "<tr" + attributes + "><td>" + escaped(cleaned(readable(line))) + "</td>" +
        (readOut ? "<td class=\"english\">" + escaped(cleaned(inEnglish(line))) + "</td>" : "") +
        "</tr>\n";
  }
  page += "</table>\n</section>\n";

  // The source, a line each, numbered.
  page += "<section id=\"source\">\n<h2>The program</h2>\n<pre><code>";
  const std::string source = cleaned(parts.source, true);
  std::size_t number = 0;
  for (std::size_t at = 0; at < source.size();) {
    const std::size_t end = source.find('\n', at);
    const std::string_view line =
        std::string_view(source).substr(at, end == std::string::npos ? end : end - at);
    ++number;
    page += R"(<span class="line" id="source-)" + std::to_string(number) +
            R"("><span class="number">)" + std::to_string(number) + "</span>" + escaped(line) +
            "</span>\n";
    at = end == std::string::npos ? source.size() : end + 1;
  }
  page += "</code></pre>\n</section>\n";

  const bool empty = run.rows.empty() && !run.hasString;
  page += "<section id=\"timeline\">\n<h2>Its timeline</h2>\n" +
          (empty ? std::string("<p>No string was built in this run.</p>\n") : svgOf(run, sources)) +
          "</section>\n</div>\n</div>\n";
  page += R"~(<script>
// Steps through the run: the line of the trace, the line of the program that
// caused it, and its mark on the timeline (for a String line, its statement's
// counts), highlighted together, each scrolled into sight in its box.
const steps = [...document.querySelectorAll('#trace tr')];
let step = -1;
function show(next) {
  if (next < 0 || next >= steps.length) return;
  document.querySelectorAll('.current').forEach(e => e.classList.remove('current'));
  step = next;
  const row = steps[step];
  const lit = [row];
  const event = row.dataset.event;
  if (event !== undefined) {
    lit.push(...document.querySelectorAll(
        '#timeline [data-event="' + event + '"], #timeline [data-events~="' + event + '"]'));
  }
  const source = document.getElementById('source-' + row.dataset.source);
  if (row.dataset.source !== undefined && source) lit.push(source);
  lit.forEach(e => e.classList.add('current'));
  document.querySelector('.stage').scrollIntoView({block: 'nearest'});
  lit.forEach(e => e.scrollIntoView({block: 'nearest', inline: 'nearest'}));
}
steps.forEach((row, k) => row.addEventListener('click', () => show(k)));
document.addEventListener('keydown', e => {
  if (e.key === 'ArrowRight') show(step + 1);
  if (e.key === 'ArrowLeft') show(step - 1);
});
// Says on the page whether its timeline was laid out, for a reader who checks.
window.addEventListener('load', () => {
  const svg = document.querySelector('#timeline svg');
  const box = svg ? svg.getBBox() : {width: 0, height: 0};
  const rows = svg ? svg.querySelectorAll('g.row').length : 0;
  document.body.dataset.timeline = (box.width > 0 && box.height > 0 ? 'drawn' : 'empty') +
      ', ' + rows + ' rows';
});
</script>
</body>
</html>
)~";
  return page;
}

}  // namespace timeline
