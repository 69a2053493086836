#include "svg.hpp"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ops.hpp"
#include "text.hpp"
#include "xml.hpp"

namespace timeline {
namespace {

constexpr int kFont = 13;      // the size of every text
constexpr int kSlot = 18;      // the width of one event, at the least
constexpr int kRow = 30;       // the height of one string's row
constexpr int kTier = 17;      // the height of a line of labels
constexpr int kMargin = 8;     // around the picture
constexpr int kMark = 7;       // a mark's radius
constexpr int kGap = 10;       // between two labels on one line
constexpr int kCharacter = 8;  // a narrow character's width, generously

// The pixels that UTF-8 `text` takes, generously, so that labels placed
// apart never meet: its columns (text.hpp), a wide character two.
int pixelsOf(std::string_view text) { return static_cast<int>(columnsOf(text)) * kCharacter; }

// Puts labels, in order, each from `x` and `width` wide, on the fewest lines
// where no two meet: the line of each, from 0.
std::vector<int> linesFor(const std::vector<std::pair<int, int>>& labels) {
  std::vector<int> rights;  // each line's right end so far
  std::vector<int> lines;
  for (const auto& [x, width] : labels) {
    std::size_t line = 0;
    while (line < rights.size() && rights[line] + kGap > x) {
      ++line;
    }
    if (line == rights.size()) {
      rights.push_back(0);
    }
    rights[line] = x + width;
    lines.push_back(static_cast<int>(line));
  }
  return lines;
}

int linesIn(const std::vector<int>& lines) {
  return lines.empty() ? 0 : *std::max_element(lines.begin(), lines.end()) + 1;
}

// A label of the picture's: where it starts, its text, cleaned, and where
// it may end instead, so as not to widen the picture.
struct Label {
  std::size_t event;
  int x;
  std::string text;
  int endX;
  bool toEnd = false;  // drawn to end at endX
  std::string events;  // a count's: the String lines it counts, by event
};

// The span that `label` takes on its line: where it starts, and its width.
std::pair<int, int> spanOf(const Label& label) {
  const int width = pixelsOf(label.text);
  return {label.toEnd ? label.endX - width : label.x, width};
}

// The most columns of a line of code that a row's label shows: the rest is
// cut, with "…".
constexpr std::size_t kCodeColumns = 100;

// A line of code as a label shows it: as written, but cut at the end, at a
// comment that ends it, and at kCodeColumns.
std::string codeOf(std::string line) {
  const std::size_t comment = line.find("//");
  if (comment != std::string::npos) {
    line.erase(comment);
  }
  while (!line.empty() && line.back() == ' ') {
    line.pop_back();
  }
  return fitted(cleaned(line), kCodeColumns);
}

// A string's row's label: its number and, where the trace names it, the
// line of code that built it, with its text where `sources` has it
// (codeOf), as "#2  12: counted::MovableString b(a);",
// or as "#2  lesson.cpp:12"; where `files` (the trace names more than one),
// with its file: "#2  lesson.cpp:12: counted::MovableString b(a);". A
// string that a class's member built is labelled with the statement that
// called the member, and the member's line after it: "#2  26: Named b = a;
// (via :17)".
std::string rowLabel(const Row& row, const Sources& sources, bool files) {
  std::string label = "#" + std::to_string(row.id);
  if (row.built) {
    const Place statement = row.built->statement ? Place{row.built->statement->file,
                                                         row.built->statement->line, std::nullopt}
                                                 : *row.built;
    const std::string text = codeOf(sources.lineAt(statement));
    const std::size_t slash = statement.file.rfind('/');
    const std::string file = statement.file.substr(slash == std::string::npos ? 0 : slash + 1);
    const std::string line = std::to_string(statement.line);
    label += "  " + (text.empty() ? file + ":" + line
                                  : (files ? file + ":" : std::string()) + line + ": " + text);
    if (row.built->statement) {
      label += " (via :" + std::to_string(row.built->line) + ")";
    }
  }
  return label;
}

// The style of every part of the picture, and the head of its arrows.
constexpr char kStyle[] =
    "svg.timeline{max-width:100%;height:auto}.life{stroke:#555;stroke-width:2}"
    ".alive,.before{stroke-dasharray:4 3}"
    ".mark circle{fill:#fff;stroke:#333}.copy line{stroke:#b03}.copy circle{fill:#b03}"
    ".move circle{fill:#06b}.move line{stroke:#06b;stroke-dasharray:5 3}"
    ".swap line{stroke:#080}.statement line{stroke:#bbb;stroke-dasharray:2 3}"
    "text{fill:#222}.output,.counts{fill:#555}.reads{fill:#b03}"
    ".current circle{stroke-width:3;stroke:#e80}.current text,text.current{font-weight:bold;"
    "fill:#c50}";
constexpr char kArrowHead[] =
    R"(<defs><marker id="head" viewBox="0 0 8 8" refX="7" refY="4" markerWidth="8" )"
    R"(markerHeight="8" orient="auto-start-reverse"><path d="M0,0 L8,4 L0,8 z"/></marker></defs>)";

// The ends of a line just opened, (x1, y1) and (x2, y2).
Xml& ends(Xml& line, int x1, int y1, int x2, int y2) {
  return line.attribute("x1", x1).attribute("y1", y1).attribute("x2", x2).attribute("y2", y2);
}

// The text of `label` on the line at `labelY`.
void placed(Xml& xml, const Label& label, int labelY) {
  xml.attribute("x", label.toEnd ? label.endX : label.x).attribute("y", labelY);
  if (label.toEnd) {
    xml.attribute("text-anchor", "end");
  }
  xml.text(label.text).close();
}

class SvgPicture {
 public:
  SvgPicture(const Run& run, const Sources& sources);
  Xml draw();

 private:
  [[nodiscard]] int x(std::size_t event) const { return left_ + centers_[event]; }
  [[nodiscard]] int y(std::uint64_t id) const {
    return rowsTop_ + (stringRow_ + static_cast<int>(index_.at(id))) * kRow + kRow / 2;
  }
  void layOut(const Sources& sources);
  void gatherLabels();
  void placeLabels();
  void statements();
  void counts();
  void rows();
  void events();
  void arrow(std::size_t event, Op op, std::uint64_t self, std::uint64_t other);
  void mark(std::size_t event, Op op, int markY);
  void outputs();
  void legend();

  const Run& run_;
  std::map<std::uint64_t, std::size_t> index_;
  std::vector<int> centers_;  // by event: its place on the time axis, from its start
  int axis_ = 0;              // the time axis's width
  std::vector<std::string> rowLabels_;
  std::vector<Label> statements_, counts_, outputs_;
  std::vector<int> statementLines_, countLines_, outputLines_;
  int stringRow_ = 0;  // 1 where a row of String's counts comes first
  int left_ = 0;
  int rowsTop_ = 0;
  int outputsTop_ = 0;
  int legendTop_ = 0;
  int width_ = 0;
  int height_ = 0;
  Xml body_;  // each element on a line of its own
};

SvgPicture::SvgPicture(const Run& run, const Sources& sources)
    : run_(run), index_(rowIndex(run)), stringRow_(run.hasString ? 1 : 0) {
  layOut(sources);
}

// Where everything goes: the time axis of the events that draw something,
// the rows' labels at the left, the lines of labels above and below.
void SvgPicture::layOut(const Sources& sources) {
  // Each event that draws something takes a slot, as wide as the count of
  // characters a copy read, beside its mark, needs; a String line, which
  // draws nothing of its own, stands where the next slot begins.
  centers_.assign(run_.events.size(), 0);
  for (std::size_t event = 0; event < run_.events.size(); ++event) {
    const auto& what = run_.events[event].what;
    if (std::holds_alternative<StringOp>(what)) {
      centers_[event] = axis_ + kSlot / 2;
      continue;
    }
    int slot = kSlot;
    if (const auto* copy = std::get_if<FromSource>(&what); copy != nullptr && !isMove(copy->op)) {
      slot = std::max(slot, pixelsOf(readsOf(*copy)) + 4);
    }
    centers_[event] = axis_ + slot / 2;
    axis_ += slot;
  }
  int labels = run_.hasString ? pixelsOf("String") : 0;
  const bool files = namesFiles(run_);
  for (const Row& row : run_.rows) {
    rowLabels_.push_back(cleaned(rowLabel(row, sources, files)));
    labels = std::max(labels, pixelsOf(rowLabels_.back()));
  }
  left_ = kMargin + labels + 2 * kGap;
  gatherLabels();
  placeLabels();

  // Room beside the rows for a count of characters read, above the first
  // row's marks or below the last's.
  rowsTop_ = kMargin + linesIn(statementLines_) * kTier + 10;
  const int stringRows = std::max(kRow, linesIn(countLines_) * kTier + 8);
  const int rowsHeight = (run_.hasString ? stringRows - kRow : 0) +
                         (stringRow_ + static_cast<int>(run_.rows.size())) * kRow;
  outputsTop_ = rowsTop_ + rowsHeight + 12;
  legendTop_ = outputsTop_ + linesIn(outputLines_) * kTier + 10;
  // A String row taller than the others pushes the strings' rows down.
  if (run_.hasString) {
    rowsTop_ += stringRows - kRow;
  }
}

// The labels of the statements, of String's counts and of the program's own
// lines, each at its event.
void SvgPicture::gatherLabels() {
  const std::vector<std::map<Op, std::size_t>> counted = stringCounts(run_);
  // The String lines of each statement (0: before the first), by event.
  std::vector<std::string> lines(counted.size());
  std::size_t statement = 0;
  for (std::size_t event = 0; event < run_.events.size(); ++event) {
    const auto& what = run_.events[event].what;
    if (std::holds_alternative<Statement>(what)) {
      ++statement;
    } else if (std::holds_alternative<StringOp>(what)) {
      lines[statement] += (lines[statement].empty() ? "" : " ") + std::to_string(event);
    }
  }
  statement = 0;
  if (run_.hasString && !counted[0].empty()) {
    counts_.push_back({0, left_, countsText(counted[0]), left_, false, lines[0]});
  }
  for (std::size_t event = 0; event < run_.events.size(); ++event) {
    const auto& what = run_.events[event].what;
    if (const auto* said = std::get_if<Statement>(&what)) {
      ++statement;
      statements_.push_back(
          {event, x(event) - kMark, "-- " + cleaned(said->text), x(event) + kMark, false, ""});
      if (run_.hasString && !counted[statement].empty()) {
        counts_.push_back({event, x(event) + 3, countsText(counted[statement]), x(event) + 3, false,
                           lines[statement]});
      }
    } else if (const auto* output = std::get_if<Output>(&what)) {
      outputs_.push_back({event, x(event) - 2, cleaned(output->text), x(event) + 2, false, ""});
    }
  }
  if (run_.cut) {
    const int right = left_ + axis_;
    outputs_.push_back(
        {run_.events.size(), right, "(the trace is cut short here)", right, false, ""});
  }
}

// The picture is as wide as its events need; a label that would run past
// them ends at its event instead, where there is room on its left. Then each
// label goes on the first line of its kind where it meets none, and the
// picture is as wide as its widest label needs.
void SvgPicture::placeLabels() {
  width_ = std::max(left_ + axis_ + kMargin + 24, 640);
  const std::initializer_list<std::vector<Label>*> lists = {&statements_, &counts_, &outputs_};
  for (std::vector<Label>* list : lists) {
    for (Label& label : *list) {
      const int width = pixelsOf(label.text);
      label.toEnd = label.x + width + kMargin > width_ && label.endX - width >= kMargin;
    }
  }
  const auto place = [](const std::vector<Label>& list) {
    std::vector<std::pair<int, int>> spans(list.size());
    std::transform(list.begin(), list.end(), spans.begin(), spanOf);
    return linesFor(spans);
  };
  statementLines_ = place(statements_);
  countLines_ = place(counts_);
  outputLines_ = place(outputs_);
  for (const std::vector<Label>* list : lists) {
    for (const Label& label : *list) {
      const auto [start, width] = spanOf(label);
      width_ = std::max(width_, start + width + kMargin);
    }
  }
}

Xml SvgPicture::draw() {
  body_.open("style").markup(kStyle).close().text("\n").markup(kArrowHead).text("\n");
  statements();
  counts();
  rows();
  events();
  outputs();
  legend();
  // Shown alone, it shrinks to fit its window, but no further than keeps its
  // text 12 pixels high; a wider picture scrolls.
  const int narrowest = (width_ * 12 + kFont - 1) / kFont;
  Xml svg;
  svg.open("svg")
      .attribute("xmlns", "http://www.w3.org/2000/svg")
      .attribute("class", "timeline")
      .attribute("style", "min-width:" + std::to_string(narrowest) + "px")
      .attribute("width", width_)
      .attribute("height", height_)
      .attribute("viewBox", "0 0 " + std::to_string(width_) + " " + std::to_string(height_))
      .attribute("font-family", "sans-serif")
      .attribute("font-size", kFont)
      .text("\n")
      .add(body_)
      .close()
      .text("\n");
  return svg;
}

// Each statement's label, on the first line above the rows where it meets
// none, and its dotted line down to the program's own lines.
void SvgPicture::statements() {
  for (std::size_t k = 0; k < statements_.size(); ++k) {
    const Label& label = statements_[k];
    const int labelY = kMargin + (statementLines_[k] + 1) * kTier - 4;
    body_.open("g").attribute("class", "statement").attribute("data-event", label.event);
    ends(body_.open("line"), x(label.event), labelY + 4, x(label.event), outputsTop_).close();
    placed(body_.open("text"), label, labelY);
    body_.close().text("\n");
  }
}

// String's lines, which name no string, counted in the statement they belong
// to, in a row of their own.
void SvgPicture::counts() {
  if (!run_.hasString) {
    return;
  }
  const int top = rowsTop_ - (std::max(kRow, linesIn(countLines_) * kTier + 8) - kRow);
  body_.open("text")
      .attribute("x", kMargin)
      .attribute("y", top + kTier - 2)
      .text("String")
      .close()
      .text("\n");
  for (std::size_t k = 0; k < counts_.size(); ++k) {
    body_.open("text").attribute("class", "counts").attribute("data-events", counts_[k].events);
    placed(body_, counts_[k], top + (countLines_[k] + 1) * kTier - 2);
    body_.text("\n");
  }
}

// One row per string, from its start to its end: dashed where it is still
// alive at the end, and where it was built before a part of a trace.
void SvgPicture::rows() {
  const int right = width_ - kMargin;
  for (std::size_t k = 0; k < run_.rows.size(); ++k) {
    const Row& row = run_.rows[k];
    const int rowY = y(row.id);
    const int start = x(row.start);
    const int end = row.end ? x(*row.end) : right;
    body_.open("g").attribute("class", "row").attribute("data-string", row.id);
    body_.open("text").attribute("x", kMargin).attribute("y", rowY + 5).text(rowLabels_[k]).close();
    if (row.before) {
      ends(body_.open("line").attribute("class", "life before"), left_, rowY, start, rowY).close();
    }
    ends(body_.open("line").attribute("class", row.end ? "life" : "life alive"), start, rowY, end,
         rowY)
        .close();
    body_.close().text("\n");
  }
}

void SvgPicture::events() {
  for (std::size_t event = 0; event < run_.events.size(); ++event) {
    std::visit(Visitor{[&](const FromSource& copy) {
                         arrow(event, copy.op, copy.self, copy.source);
                         mark(event, copy.op, y(copy.self));
                         if (!isMove(copy.op)) {
                           // The characters it read, by its mark, on the side
                           // its arrow does not come from.
                           const bool below = y(copy.source) < y(copy.self);
                           body_.open("text")
                               .attribute("class", "reads")
                               .attribute("x", x(event))
                               .attribute("y", below ? y(copy.self) + kMark + kFont
                                                     : y(copy.self) - kMark - 3)
                               .attribute("text-anchor", "middle")
                               .text(readsOf(copy))
                               .close()
                               .text("\n");
                         }
                       },
                       [&](const Swap& swap) {
                         arrow(event, Op::kSwap, swap.self, swap.other);
                         mark(event, Op::kSwap, y(swap.self));
                         mark(event, Op::kSwap, y(swap.other));
                       },
                       [&](const OnString& use) { mark(event, use.op, y(use.self)); },
                       [](const auto& /*other*/) {}},
               run_.events[event].what);
  }
}

// A copy's or a move's arrow from source to target, or a swap's.
void SvgPicture::arrow(std::size_t event, Op op, std::uint64_t self, std::uint64_t other) {
  const int selfY = y(self);
  const int otherY = y(other);
  if (selfY == otherY) {  // a string assigned or moved to itself: no arrow
    return;
  }
  const int towards = selfY > otherY ? -(kMark + 2) : kMark + 2;
  const auto shaft = [&]() -> Xml& {
    return ends(body_.open("line"), x(event), otherY - towards, x(event), selfY + towards);
  };
  if (op == Op::kSwap) {
    body_.open("g")
        .attribute("class", "swap")
        .attribute("data-strings", std::to_string(self) + " " + std::to_string(other))
        .attribute("data-event", event);
    shaft().attribute("marker-start", "url(#head)").attribute("marker-end", "url(#head)").close();
    body_.close().text("\n");
    return;
  }
  body_.open("g")
      .attribute("class", isMove(op) ? "arrow move" : "arrow copy")
      .attribute("data-from", other)
      .attribute("data-to", self)
      .attribute("data-event", event);
  shaft().attribute("marker-end", "url(#head)").close();
  body_.open("circle")
      .attribute("class", "source")
      .attribute("cx", x(event))
      .attribute("cy", otherY)
      .attribute("r", 3)
      .close()
      .close()
      .text("\n");
}

void SvgPicture::mark(std::size_t event, Op op, int markY) {
  const std::string letter(1, markOf(op));
  body_.open("g")
      .attribute("class", "mark")
      .attribute("data-op", letter)
      .attribute("data-event", event);
  body_.open("circle")
      .attribute("cx", x(event))
      .attribute("cy", markY)
      .attribute("r", kMark)
      .close()
      .open("text")
      .attribute("x", x(event))
      .attribute("y", markY + 4)
      .attribute("text-anchor", "middle")
      .text(letter)
      .close()
      .close()
      .text("\n");
}

// The program's own lines, below the rows, each at its place in time.
void SvgPicture::outputs() {
  for (std::size_t k = 0; k < outputs_.size(); ++k) {
    const Label& label = outputs_[k];
    body_.open("text").attribute("class", "output").attribute("data-event", label.event);
    placed(body_, label, outputsTop_ + (outputLines_[k] + 1) * kTier - 4);
    body_.text("\n");
  }
}

// The legend's samples, each drawn from (0, 0), the middle of its 20 pixels.

// A mark's: its circle and its letter.
Xml markSample(Op op) {
  Xml xml;
  xml.open("g").attribute("class", "mark");
  xml.open("circle").attribute("cx", 8).attribute("cy", 0).attribute("r", kMark).close();
  xml.open("text").attribute("x", 8).attribute("y", 4).attribute("text-anchor", "middle");
  xml.text(std::string(1, markOf(op))).close().close();
  return xml;
}

// An arrow's, of a copy, a move or a swap (`kind`): a swap's with a head at
// either end, the others' with the filled dot of their source.
Xml arrowSample(const char* kind) {
  const bool swap = std::string_view(kind) == "swap";
  Xml xml;
  xml.open("g").attribute("class", kind);
  ends(xml.open("line"), 0, 0, 20, 0);
  if (swap) {
    xml.attribute("marker-start", "url(#head)");
  }
  xml.attribute("marker-end", "url(#head)").close();
  if (!swap) {
    xml.open("circle").attribute("cx", 0).attribute("cy", 0).attribute("r", 3).close();
  }
  xml.close();
  return xml;
}

// A line's, of the class `kind`.
Xml lineSample(const char* kind) {
  Xml xml;
  ends(xml.open("line").attribute("class", kind), 0, 0, 20, 0).close();
  return xml;
}

// A statement's dotted line.
Xml statementSample() {
  Xml xml;
  xml.open("g").attribute("class", "statement");
  ends(xml.open("line"), 10, -8, 10, 8).close().close();
  return xml;
}

// A text's, of the class `kind`.
Xml textSample(const char* kind, const char* text) {
  Xml xml;
  xml.open("text").attribute("class", kind).attribute("x", 0).attribute("y", 4).text(text);
  xml.close();
  return xml;
}

// Every mark, colour and line the picture uses, each with a sample, in as
// many lines as the picture's width needs.
void SvgPicture::legend() {
  std::vector<std::pair<Xml, std::string>> items;
  items.reserve(kOps.size() + 8);
  std::transform(kOps.begin(), kOps.end(), std::back_inserter(items),
                 [](Op op) { return std::pair(markSample(op), std::string(meaningOf(op))); });
  items.emplace_back(arrowSample("copy"),
                     run_.part ? "copy, from the filled dot; by its mark, the characters it read "
                                 "(2+: at least 2, where the part ends first)"
                               : "copy, from the filled dot; by its mark, the characters it read");
  items.emplace_back(arrowSample("move"), "move, from the filled dot");
  items.emplace_back(arrowSample("swap"), "swap of two strings");
  items.emplace_back(lineSample("life"),
                     "a string's life, from the line that builds it to its end");
  items.emplace_back(lineSample("life alive"),
                     run_.part ? "still alive at the end of this part of the trace, or built "
                                 "before it"
                               : "still alive at the end of the run");
  items.emplace_back(statementSample(), "a statement, -- as the program writes it");
  if (!outputs_.empty()) {
    items.emplace_back(textSample("output", "text"), "the program's own output, at its time");
  }
  if (run_.hasString) {
    items.emplace_back(textSample("counts", "t1"),
                       "in the String row: String's lines, counted in each statement");
  }
  int itemX = kMargin;
  int itemY = legendTop_ + 10;
  body_.open("g").attribute("class", "legend").text("\n");
  for (const auto& [sample, text] : items) {
    const int itemWidth = 28 + pixelsOf(text) + 2 * kGap;
    if (itemX > kMargin && itemX + itemWidth > width_ - kMargin) {
      itemX = kMargin;
      itemY += 20;
    }
    body_.open("g").attribute(
        "transform", "translate(" + std::to_string(itemX) + "," + std::to_string(itemY) + ")");
    body_.add(sample).open("text").attribute("x", 28).attribute("y", 5).text(text).close();
    body_.close().text("\n");
    itemX += itemWidth;
  }
  body_.close().text("\n");
  height_ = itemY + 10 + kMargin;
}

}  // namespace

Xml svgPicture(const Run& run, const Sources& sources) { return SvgPicture(run, sources).draw(); }

}  // namespace timeline
