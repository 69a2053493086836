// A page of a lesson book, standing alone.
#include <string>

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

}  // namespace

std::string pageOf(const Run& run, const std::string& title, const std::string& source,
                   const Sources& sources) {
  std::string page =
      "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n<title>" +
      escaped(cleaned(title)) +
      "</title>\n<style>\nbody{font-family:sans-serif;margin:2em;max-width:80em}"
      "pre{background:#f6f6f6;padding:1em;overflow:auto}"
      "table{border-collapse:collapse}td{padding:0 1em 0 0;font-family:monospace;"
      "white-space:pre}td.english{color:#555}#timeline{overflow:auto}\n</style>\n</head>\n"
      "<body>\n<h1>" +
      escaped(cleaned(title)) +
      "</h1>\n<section id=\"source\">\n<h2>The program</h2>\n<pre><code>" +
      escaped(cleaned(source, true)) +
      "</code></pre>\n</section>\n<section id=\"trace\">\n<h2>What it writes</h2>\n<table>\n";
  for (const Line& line : run.lines) {
    page += "<tr><td>" + escaped(cleaned(readable(line))) + "</td><td class=\"english\">" +
            escaped(cleaned(inEnglish(line))) + "</td></tr>\n";
  }
  const bool empty = run.rows.empty() && !run.hasString;
  page += "</table>\n</section>\n<section id=\"timeline\">\n<h2>Its timeline</h2>\n" +
          (empty ? std::string("<p>No string was built in this run.</p>\n") : svgOf(run, sources)) +
          "</section>\n"
          "<script>\n"
          "// Says on the page whether its timeline was laid out, for a reader who checks.\n"
          "window.addEventListener('load', () => {\n"
          "  const svg = document.querySelector('#timeline svg');\n"
          "  const box = svg ? svg.getBBox() : {width: 0, height: 0};\n"
          "  const rows = svg ? svg.querySelectorAll('g.row').length : 0;\n"
          "  document.body.dataset.timeline = (box.width > 0 && box.height > 0 ? 'drawn' : "
          "'empty') +\n"
          "      ', ' + rows + ' rows';\n"
          "});\n"
          "</script>\n</body>\n</html>\n";
  return page;
}

}  // namespace timeline
