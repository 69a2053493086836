// The SVG picture, time from left to right: a row for each string, the
// statements above the rows, the String lines' counts in a row of their own,
// the program's own lines below, and a legend of every mark, colour and line.
// Every text is 13 pixels high and whole; labels that would meet go on lines
// of their own.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "drawing.hpp"
#include "picture.hpp"
#include "text.hpp"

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

std::string number(int value) { return std::to_string(value); }
std::string number(std::uint64_t value) { return std::to_string(value); }

// The width that UTF-8 `text` takes, generously, so that labels placed apart
// never meet: a wide character (CJK) counts as two.
int widthOf(std::string_view text) {
  int width = 0;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if ((byte & 0xC0U) != 0x80U) {
      width += byte >= 0xE3U ? 2 * kCharacter : kCharacter;
    }
  }
  return width;
}

// Puts labels, in order, each from `x` and `width` wide, on the fewest lines
// where no two meet: the line of each, from 0.
std::vector<int> linesFor(const std::vector<std::pair<int, int>>& labels) {
  std::vector<int> ends;  // each line's right end so far
  std::vector<int> lines;
  for (const auto& [x, width] : labels) {
    std::size_t line = 0;
    while (line < ends.size() && ends[line] + kGap > x) {
      ++line;
    }
    if (line == ends.size()) {
      ends.push_back(0);
    }
    ends[line] = x + width;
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
  const int width = widthOf(label.text);
  return {label.toEnd ? label.endX - width : label.x, width};
}

// The attributes that place `label` on the line at `labelY`.
std::string placed(const Label& label, int labelY) {
  return R"~( x=")~" + number(label.toEnd ? label.endX : label.x) + R"~(" y=")~" + number(labelY) +
         (label.toEnd ? R"~(" text-anchor="end">)~" : R"~(">)~");
}

class SvgPicture {
 public:
  SvgPicture(const Run& run, const Sources& sources);
  std::string draw();

 private:
  // Adds an element, given in parts, on a line of its own.
  void add(std::initializer_list<std::string_view> parts) {
    for (const std::string_view part : parts) {
      body_ += part;
    }
    body_ += '\n';
  }
  [[nodiscard]] int x(std::size_t event) const { return left_ + centers_[event]; }
  [[nodiscard]] int y(std::uint64_t id) const {
    return rowsTop_ + (stringRow_ + static_cast<int>(index_.at(id))) * kRow + kRow / 2;
  }
  void layOut(const Sources& sources);
  void gatherLabels();
  void placeLabels();
  void head();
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
  std::string body_;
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
      slot = std::max(slot, widthOf(readsOf(*copy)) + 4);
    }
    centers_[event] = axis_ + slot / 2;
    axis_ += slot;
  }
  int labels = run_.hasString ? widthOf("String") : 0;
  for (const Row& row : run_.rows) {
    rowLabels_.push_back(cleaned(rowLabel(row, sources)));
    labels = std::max(labels, widthOf(rowLabels_.back()));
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
      const int width = widthOf(label.text);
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

std::string SvgPicture::draw() {
  head();
  statements();
  counts();
  rows();
  events();
  outputs();
  legend();
  // Shown alone, it shrinks to fit its window, but no further than keeps its
  // text 12 pixels high; a wider picture scrolls.
  const int narrowest = (width_ * 12 + kFont - 1) / kFont;
  body_ = R"~(<svg xmlns="http://www.w3.org/2000/svg" class="timeline" style="min-width:)~" +
          number(narrowest) + R"~(px" width=")~" + number(width_) + R"~(" height=")~" +
          number(height_) + R"~(" viewBox="0 0 )~" + number(width_) + " " + number(height_) +
          R"~(" font-family="sans-serif" font-size=")~" + number(kFont) + R"~(">)~" + "\n" + body_ +
          "</svg>\n";
  return body_;
}

void SvgPicture::head() {
  add({R"~(<style>svg.timeline{max-width:100%;height:auto}.life{stroke:#555;stroke-width:2}.alive,.before{stroke-dasharray:4 3})~"
       R"~(.mark circle{fill:#fff;stroke:#333}.copy line{stroke:#b03}.copy circle{fill:#b03})~"
       R"~(.move circle{fill:#06b}.move line{stroke:#06b;stroke-dasharray:5 3})~"
       R"~(.swap line{stroke:#080}.statement line{stroke:#bbb;stroke-dasharray:2 3})~"
       R"~(text{fill:#222}.output,.counts{fill:#555}.reads{fill:#b03})~"
       R"~(.current circle{stroke-width:3;stroke:#e80}.current text,text.current{font-weight:bold;fill:#c50}</style>)~"});
  add({R"~(<defs><marker id="head" viewBox="0 0 8 8" refX="7" refY="4" markerWidth="8" )~"
       R"~(markerHeight="8" orient="auto-start-reverse"><path d="M0,0 L8,4 L0,8 z"/></marker></defs>)~"});
}

// Each statement's label, on the first line above the rows where it meets
// none, and its dotted line down to the program's own lines.
void SvgPicture::statements() {
  for (std::size_t k = 0; k < statements_.size(); ++k) {
    const Label& label = statements_[k];
    const int labelY = kMargin + (statementLines_[k] + 1) * kTier - 4;
    add({R"~(<g class="statement" data-event=")~", std::to_string(label.event), R"~("><line x1=")~",
         number(x(label.event)), R"~(" y1=")~", number(labelY + 4), R"~(" x2=")~",
         number(x(label.event)), R"~(" y2=")~", number(outputsTop_), R"~("/><text)~",
         placed(label, labelY), escaped(label.text), "</text></g>"});
  }
}

// String's lines, which name no string, counted in the statement they belong
// to, in a row of their own.
void SvgPicture::counts() {
  if (!run_.hasString) {
    return;
  }
  const int top = rowsTop_ - (std::max(kRow, linesIn(countLines_) * kTier + 8) - kRow);
  add({R"~(<text x=")~", number(kMargin), R"~(" y=")~", number(top + kTier - 2),
       R"~(">String</text>)~"});
  for (std::size_t k = 0; k < counts_.size(); ++k) {
    add({R"~(<text class="counts" data-events=")~", counts_[k].events, R"~(")~",
         placed(counts_[k], top + (countLines_[k] + 1) * kTier - 2), escaped(counts_[k].text),
         "</text>"});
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
    std::string lines;
    if (row.before) {
      lines += R"~(<line class="life before" x1=")~" + number(left_) + R"~(" y1=")~" +
               number(rowY) + R"~(" x2=")~" + number(start) + R"~(" y2=")~" + number(rowY) +
               R"~("/>)~";
    }
    lines += R"~(<line class="life)~" + std::string(row.end ? "" : " alive") + R"~(" x1=")~" +
             number(start) + R"~(" y1=")~" + number(rowY) + R"~(" x2=")~" + number(end) +
             R"~(" y2=")~" + number(rowY) + R"~("/>)~";
    add({R"~(<g class="row" data-string=")~", number(row.id), R"~("><text x=")~", number(kMargin),
         R"~(" y=")~", number(rowY + 5), R"~(">)~", escaped(rowLabels_[k]), "</text>", lines,
         "</g>"});
  }
}

void SvgPicture::events() {
  for (std::size_t event = 0; event < run_.events.size(); ++event) {
    std::visit(
        Visitor{[&](const FromSource& copy) {
                  arrow(event, copy.op, copy.self, copy.source);
                  mark(event, copy.op, y(copy.self));
                  if (!isMove(copy.op)) {
                    // The characters it read, by its mark, on the side
                    // its arrow does not come from.
                    const bool below = y(copy.source) < y(copy.self);
                    add({R"~(<text class="reads" x=")~", number(x(event)), R"~(" y=")~",
                         number(below ? y(copy.self) + kMark + kFont : y(copy.self) - kMark - 3),
                         R"~(" text-anchor="middle">)~", readsOf(copy), "</text>"});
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
  const std::string line = R"~(<line x1=")~" + number(x(event)) + R"~(" y1=")~" +
                           number(otherY - towards) + R"~(" x2=")~" + number(x(event)) +
                           R"~(" y2=")~" + number(selfY + towards) + R"~(")~";
  const std::string id = R"~(" data-event=")~" + std::to_string(event);
  if (op == Op::kSwap) {
    add({R"~(<g class="swap" data-strings=")~", number(self), " ", number(other), id, R"~(">)~",
         line, R"~( marker-start="url(#head)" marker-end="url(#head)"/></g>)~"});
    return;
  }
  add({R"~(<g class="arrow )~", std::string(isMove(op) ? "move" : "copy"), R"~(" data-from=")~",
       number(other), R"~(" data-to=")~", number(self), id, R"~(">)~", line,
       R"~( marker-end="url(#head)"/><circle class="source" cx=")~", number(x(event)),
       R"~(" cy=")~", number(otherY), R"~(" r="3"/></g>)~"});
}

void SvgPicture::mark(std::size_t event, Op op, int markY) {
  const std::string letter(1, markOf(op));
  add({R"~(<g class="mark" data-op=")~", escaped(letter), R"~(" data-event=")~",
       std::to_string(event), R"~("><circle cx=")~", number(x(event)), R"~(" cy=")~", number(markY),
       R"~(" r=")~", number(kMark), R"~("/><text x=")~", number(x(event)), R"~(" y=")~",
       number(markY + 4), R"~(" text-anchor="middle">)~", escaped(letter), "</text></g>"});
}

// The program's own lines, below the rows, each at its place in time.
void SvgPicture::outputs() {
  for (std::size_t k = 0; k < outputs_.size(); ++k) {
    const Label& label = outputs_[k];
    add({R"~(<text class="output" data-event=")~", std::to_string(label.event), R"~(")~",
         placed(label, outputsTop_ + (outputLines_[k] + 1) * kTier - 4), escaped(label.text),
         "</text>"});
  }
}

// Every mark, colour and line the picture uses, each with a sample, in as
// many lines as the picture's width needs.
void SvgPicture::legend() {
  struct Item {
    std::string sample;  // drawn from (0, 0), the middle of its 20 pixels
    std::string text;
  };
  std::vector<Item> items;
  for (const Op op : kOps) {
    const std::string letter(1, markOf(op));
    items.push_back({R"~(<g class="mark"><circle cx="8" cy="0" r=")~" + number(kMark) +
                         R"~("/><text x="8" y="4" text-anchor="middle">)~" + escaped(letter) +
                         "</text></g>",
                     meaningOf(op)});
  }
  const std::string line = R"~(<line x1="0" y1="0" x2="20" y2="0")~";
  items.push_back({R"~(<g class="copy">)~" + line +
                       R"~( marker-end="url(#head)"/><circle cx="0" cy="0" r="3"/></g>)~",
                   run_.part
                       ? "copy, from the filled dot; by its mark, the characters it read (2+: at "
                         "least 2, where the part ends first)"
                       : "copy, from the filled dot; by its mark, the characters it read"});
  items.push_back({R"~(<g class="move">)~" + line +
                       R"~( marker-end="url(#head)"/><circle cx="0" cy="0" r="3"/></g>)~",
                   "move, from the filled dot"});
  items.push_back({R"~(<g class="swap">)~" + line +
                       R"~( marker-start="url(#head)" marker-end="url(#head)"/></g>)~",
                   "swap of two strings"});
  items.push_back({R"~(<line class="life")~" + line.substr(5) + "/>",
                   "a string's life, from the line that builds it to its end"});
  items.push_back({R"~(<line class="life alive")~" + line.substr(5) + "/>",
                   run_.part ? "still alive at the end of this part of the trace, or built "
                               "before it"
                             : "still alive at the end of the run"});
  items.push_back({R"~(<g class="statement"><line x1="10" y1="-8" x2="10" y2="8"/></g>)~",
                   "a statement, -- as the program writes it"});
  if (!outputs_.empty()) {
    items.push_back({R"~(<text class="output" x="0" y="4">text</text>)~",
                     "the program's own output, at its time"});
  }
  if (run_.hasString) {
    items.push_back({R"~(<text class="counts" x="0" y="4">t1</text>)~",
                     "in the String row: String's lines, counted in each statement"});
  }
  int itemX = kMargin;
  int itemY = legendTop_ + 10;
  std::string out;
  for (const Item& item : items) {
    const int itemWidth = 28 + widthOf(item.text) + 2 * kGap;
    if (itemX > kMargin && itemX + itemWidth > width_ - kMargin) {
      itemX = kMargin;
      itemY += 20;
    }
    out += R"~(<g transform="translate()~" + number(itemX) + "," + number(itemY) + R"~()">)~" +
           item.sample + R"~(<text x="28" y="5">)~" + escaped(item.text) + "</text></g>\n";
    itemX += itemWidth;
  }
  add({R"~(<g class="legend">)~", "\n", out, "</g>"});
  height_ = itemY + 10 + kMargin;
}

}  // namespace

std::string svgOf(const Run& run, const Sources& sources) {
  return SvgPicture(run, sources).draw();
}

}  // namespace timeline
