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
// command nor its output, a paragraph for each run of them.
std::string notesOf(std::string_view transcript) {
  std::string out;
  std::string paragraph;
  const auto flush = [&] {
    if (!paragraph.empty()) {
      out += "<p>" + prose(paragraph) + "</p>\n";
    }
    paragraph.clear();
  };
  while (!transcript.empty()) {
    const std::size_t end = transcript.find('\n');
    const std::string_view line = transcript.substr(0, end);
    transcript = end == std::string_view::npos ? std::string_view() : transcript.substr(end + 1);
    if (line.substr(0, 2) == "  " || line.find_first_not_of(" \t\r") == std::string_view::npos) {
      flush();
    } else {
      paragraph += (paragraph.empty() ? "" : " ") + cleaned(line);
    }
  }
  flush();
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
  std::string page =
      "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n<title>" + title +
      "</title>\n<style>\n"
      "body{font-family:sans-serif;margin:1.5em;max-width:100em}"
      "nav a{margin-right:2em}pre{background:#f6f6f6;padding:.5em 1em;overflow:auto}"
      ".run{display:flex;gap:2em;align-items:flex-start}.run>*{flex:1;min-width:0}"
      "#trace{overflow-x:auto}#trace table{border-collapse:collapse}#trace td{padding:0 1em 0 "
      "0;font-family:monospace;"
      "white-space:pre}#trace td.english{color:#555}#trace tr{cursor:pointer}"
      "#trace tr.current,#source .current{background:#fe9}"
      "#source .number{display:inline-block;width:3em;color:#888;user-select:none}"
      "#timeline{overflow:auto}#timeline "
      "svg.timeline{max-width:none}\n</style>\n</head>\n<body>\n" +
      navigation + "<h1>" + title + "</h1>\n";

  // The explanation beside the run it explains.
  page += "<div class=\"run\">\n<section id=\"notes\">\n<h2>What it shows</h2>\n" +
          notesOf(parts.notes) +
          "</section>\n<section id=\"trace\">\n<h2>What it writes</h2>\n"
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
  page += "</table>\n</section>\n</div>\n";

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

  if (!parts.report.empty()) {
    page += "<section id=\"report\">\n<h2>What valgrind reports</h2>\n<pre>" +
            escaped(cleaned(parts.report, true)) + "</pre>\n</section>\n";
  }

  const bool empty = run.rows.empty() && !run.hasString;
  page += "<section id=\"timeline\">\n<h2>Its timeline</h2>\n" +
          (empty ? std::string("<p>No string was built in this run.</p>\n") : svgOf(run, sources)) +
          "</section>\n" + navigation;
  page += R"~(<script>
// Steps through the run: the line of the trace, the line of the program that
// caused it, and its mark on the timeline, highlighted together.
const steps = [...document.querySelectorAll('#trace tr')];
let step = -1;
function show(next) {
  if (next < 0 || next >= steps.length) return;
  document.querySelectorAll('.current').forEach(e => e.classList.remove('current'));
  step = next;
  const row = steps[step];
  row.classList.add('current');
  row.scrollIntoView({block: 'nearest'});
  if (row.dataset.event !== undefined) {
    document.querySelectorAll('#timeline [data-event="' + row.dataset.event + '"]')
        .forEach(e => e.classList.add('current'));
  }
  const source = document.getElementById('source-' + row.dataset.source);
  if (row.dataset.source !== undefined && source) {
    source.classList.add('current');
    source.scrollIntoView({block: 'nearest'});
  }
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
