#include "summary.hpp"

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include "ops.hpp"
#include "profile.hpp"
#include "text.hpp"
#include "text_picture.hpp"
#include "xml.hpp"

namespace timeline {
namespace {

// The most ranges of strings that a line of the summary names.
constexpr std::size_t kRanges = 8;

// The strings of `ids`, in ranges of numbers that follow each other, as
// "#1-#3, #7", the first kRanges of them, and how many more.
std::string stringsOf(std::vector<std::uint64_t> ids) {
  std::sort(ids.begin(), ids.end());
  std::string out;
  std::size_t ranges = 0;
  std::size_t left = ids.size();
  for (std::size_t k = 0; k < ids.size() && ranges < kRanges; ++ranges) {
    std::size_t last = k;
    while (last + 1 < ids.size() && ids[last + 1] == ids[last] + 1) {
      ++last;
    }
    out += (out.empty() ? "#" : ", #") + std::to_string(ids[k]) +
           (last > k ? "-#" + std::to_string(ids[last]) : "");
    left -= last - k + 1;
    k = last + 1;
  }
  return left == 0 ? out : out + " and " + std::to_string(left) + " more";
}

// The summary's lines of a run whose trace names its lines of code: the
// profile of each line (profile.hpp), then the strings each line built.
std::vector<std::string> placeLines(const Profile& profile, const Sources& sources) {
  std::vector<std::string> lines{
      "Each line of code, with what ran there, most characters read first "
      "(as counted-string-profile counts it):"};
  const std::string table = profileText(profile, sources, false);
  for (std::size_t at = 0, end = 0; (end = table.find('\n', at)) != std::string::npos;
       at = end + 1) {
    lines.push_back("  " + table.substr(at, end - at));
  }
  lines.emplace_back("The strings built at each line:");
  for (const ProfileRow& row : profile.rows) {
    if (!row.built.empty()) {
      lines.push_back("  " + rowName(row) + "  " + stringsOf(row.built));
    }
  }
  return lines;
}

// The summary's lines, as text: each statement once, with the operations of
// every time it ran counted together, in the order they first ran.
std::vector<std::string> summaryLines(const Run& run, const Sources& sources) {
  if (const Profile profile = profileOf(run); profile.byPlace) {
    return placeLines(profile, sources);
  }
  struct Statement {
    std::string text;
    std::size_t times = 0;
    std::map<Op, std::size_t> counts;
  };
  std::vector<Statement> statements{{"(before the first statement)", 1, {}}};
  std::map<std::string, std::size_t> found;
  std::size_t now = 0;
  for (const Event& event : run.events) {
    const auto count = [&](Op op, std::size_t times) { statements[now].counts[op] += times; };
    std::visit(Visitor{[&](const timeline::Statement& said) {
                         const std::string text = "-- " + cleaned(said.text);
                         const auto [at, added] = found.emplace(text, statements.size());
                         if (added) {
                           statements.push_back({text, 0, {}});
                         }
                         now = at->second;
                         ++statements[now].times;
                       },
                       [&](const StringOp& string) {
                         count(string.op, 1);
                         if (string.reads != 0) {
                           count(Op::kRead, string.reads);
                         }
                       },
                       [&](const FromSource& copy) {
                         count(copy.op, 1);
                         if (copy.reads != 0) {
                           count(Op::kRead, copy.reads);
                         }
                       },
                       [&](const OnString& use) { count(use.op, 1); },
                       [&](const Swap& /*swap*/) { count(Op::kSwap, 1); },
                       [](const Output& /*output*/) {}},
               event.what);
  }
  std::vector<std::string> lines;
  lines.emplace_back(
      "Each statement, with the operations of its lines counted, over every time it ran:");
  for (const Statement& statement : statements) {
    if (!statement.counts.empty()) {
      std::string line = "  " + statement.text;
      if (statement.times > 1) {
        line += "  (" + std::to_string(statement.times) + " times)";
      }
      line += "  " + countsText(statement.counts);
      lines.push_back(std::move(line));
    }
  }
  lines.emplace_back("Each string, from the line that builds it to the line that ends it:");
  for (const Row& row : run.rows) {
    const std::string from = row.before
                                 ? "before line " + std::to_string(run.events[row.start].line)
                                 : "line " + std::to_string(run.events[row.start].line);
    const std::string to =
        row.end ? "line " + std::to_string(run.events[*row.end].line) : "the end, alive";
    std::string line = "  #" + std::to_string(row.id);
    line += "  " + from;
    line += " to " + to;
    lines.push_back(std::move(line));
  }
  const std::vector<std::string> marks = legendLines(100);
  lines.insert(lines.end(), marks.begin(), marks.end());
  return lines;
}

}  // namespace

namespace {

// The bytes that a text of the program's or a statement takes at most, as
// the SVG holds it whole: each byte 6, as an escape ("&quot;") or U+FFFD.
std::size_t textBytes(const Event& event) {
  if (const auto* statement = std::get_if<Statement>(&event.what)) {
    return 6 * statement->text.size() + 8;
  }
  if (const auto* output = std::get_if<Output>(&event.what)) {
    return 6 * output->text.size() + 8;
  }
  return 0;
}

// The bytes of an event's marks, arrow and label in the SVG, at most: a
// mark's group is some 130, an arrow's some 220, a copy's count of
// characters some 100; a statement's line and the count of its String
// lines some 350; a String line itself adds to that count only.
std::size_t svgBytes(const Event& event) {
  return std::visit(
      Visitor{[](const FromSource& copy) -> std::size_t { return isMove(copy.op) ? 400 : 500; },
              [](const Swap& /*swap*/) -> std::size_t { return 550; },
              [](const OnString& /*use*/) -> std::size_t { return 180; },
              [](const StringOp& /*string*/) -> std::size_t { return 40; },
              [](const Statement& /*statement*/) -> std::size_t { return 350; },
              [](const Output& /*output*/) -> std::size_t { return 150; }},
      event.what);
}

// What the estimate of a picture knows of its run: the strings that start
// and end at each event, and the columns of the widest number among those
// that start there.
struct Shape {
  std::vector<std::size_t> starts;
  std::vector<std::size_t> ends;
  std::vector<std::size_t> laneWidths;
};

Shape shapeOf(const Run& run) {
  const std::size_t slots = run.events.size() + 1;
  Shape shape{std::vector<std::size_t>(slots, 0), std::vector<std::size_t>(slots, 0),
              std::vector<std::size_t>(slots, 0)};
  for (const Row& row : run.rows) {
    ++shape.starts[row.start];
    shape.laneWidths[row.start] =
        std::max(shape.laneWidths[row.start], std::to_string(row.id).size() + 2);
    if (row.end) {
      ++shape.ends[*row.end];
    }
  }
  return shape;
}

}  // namespace

std::size_t eventsThatFit(const Run& run, bool text, std::size_t bytes, std::size_t& whole) {
  const Shape shape = shapeOf(run);
  // A line of the text picture: a byte a column, but 3 for each lane of a
  // string alive (│) and, on an arrow's or a swap's line, for every column
  // (─); and its note. A row of the SVG's at most so many bytes, and each
  // of its events as svgBytes says.
  constexpr std::size_t kSvgRow = 400;
  constexpr std::size_t kNote = std::size_t{4} * 100;  // 100 columns of at most 4 bytes each
  // The lanes of the first events are theirs alone: as many as their strings
  // alive at once, as wide as their largest number needs (lanesOf). So the
  // text of the first k events takes `perColumn` bytes for each column of
  // their lanes and `fixed` more, both summed over their lines, from the
  // picture's three lines besides theirs (the strings named at the top, the
  // cut, those alive at the end), each at most 3 bytes a column.
  std::size_t fit = run.events.size();
  std::size_t alive = 0;
  std::size_t lanes = 0;
  std::size_t laneWidth = 4;
  std::size_t perColumn = text ? 3 * 3 : 0;
  std::size_t fixed = text ? 1600U : 8000U;  // the legend, and the picture's head and foot
  const auto columns = [&] { return 4 + lanes * laneWidth + 1; };
  std::size_t total = fixed + perColumn * columns();
  for (std::size_t k = 0; k < run.events.size(); ++k) {
    const Event& event = run.events[k];
    alive += shape.starts[k];
    lanes = std::max(lanes, alive);
    laneWidth = std::max(laneWidth, shape.laneWidths[k]);
    const std::size_t texts = textBytes(event);
    const std::size_t place = event.place ? event.place->file.size() + 24 : 0;
    if (text) {
      const bool across = std::holds_alternative<FromSource>(event.what) ||
                          std::holds_alternative<Swap>(event.what);
      const std::size_t line = 2 * alive + 12;  // and the columns; its marks, ● ▶
      // Its own line, one naming the strings it builds, and one counting
      // String lines.
      const std::size_t lines = (shape.starts[k] != 0 ? 1U : 0U) +
                                (std::holds_alternative<StringOp>(event.what) ? 1U : 0U);
      perColumn += (across ? 3U : 1U) + lines;
      fixed += (across ? 0 : line) + lines * line + std::min(texts, kNote) + place;
    } else {
      fixed += svgBytes(event) + shape.starts[k] * kSvgRow + texts + 2 * place;
    }
    total = fixed + perColumn * columns();
    alive -= shape.ends[k];
    if (total > bytes && fit == run.events.size()) {
      fit = k;
    }
  }
  whole = total;
  return fit;
}

std::string tooLarge(const Run& run, bool text) {
  std::size_t lanes = 0;
  if (text) {
    lanesOf(run, lanes);
  }
  const auto events = static_cast<std::size_t>(std::count_if(
      run.events.begin(), run.events.end(),
      [](const Event& event) { return !std::holds_alternative<StringOp>(event.what); }));
  if (text && (lanes > kTextLanes || events > kTextEvents)) {
    return std::to_string(events) + " events, " + std::to_string(lanes) +
           " strings at once; as text, a picture is read with at most " +
           std::to_string(kTextEvents) + " events and " + std::to_string(kTextLanes) +
           " strings at once";
  }
  if (!text && (run.rows.size() > kSvgRows || events > kSvgEvents)) {
    return std::to_string(events) + " events, " + std::to_string(run.rows.size()) +
           " strings; as SVG, a picture is read with at most " + std::to_string(kSvgEvents) +
           " events and " + std::to_string(kSvgRows) + " strings";
  }
  return "";
}

std::string summaryTextOf(const Run& run, const Sources& sources) {
  std::string out;
  for (const std::string& line : summaryLines(run, sources)) {
    out += line + '\n';
  }
  return out;
}

std::string summarySvgOf(const Run& run, const Sources& sources) {
  return summarySvg(run, sources).text("\n").str();
}

Xml summarySvg(const Run& run, const Sources& sources) {
  const std::vector<std::string> lines = summaryLines(run, sources);
  std::size_t widest = 0;
  for (const std::string& line : lines) {
    widest = std::max(widest, columnsOf(line));
  }
  // In a monospace font, 8 pixels to a column, 18 to a line.
  const std::size_t width = 16 + widest * 8;
  const std::size_t height = 16 + lines.size() * 18;
  Xml svg;
  svg.open("svg")
      .attribute("xmlns", "http://www.w3.org/2000/svg")
      .attribute("class", "timeline summary")
      .attribute("width", width)
      .attribute("height", height)
      .attribute("viewBox", "0 0 " + std::to_string(width) + " " + std::to_string(height))
      .attribute("font-family", "monospace")
      .attribute("font-size", 13)
      .text("\n");
  for (std::size_t k = 0; k < lines.size(); ++k) {
    svg.open("text")
        .attribute("x", 8)
        .attribute("y", 22 + k * 18)
        .attribute("xml:space", "preserve")
        .text(lines[k])
        .close()
        .text("\n");
  }
  return svg.close();
}

}  // namespace timeline
