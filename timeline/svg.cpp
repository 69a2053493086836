// The SVG picture, time from left to right: a row for each string.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "drawing.hpp"
#include "picture.hpp"
#include "text.hpp"

namespace timeline {
namespace {

constexpr int kSlot = 22;              // the width of one event
constexpr int kRow = 40;               // the height of one row
constexpr int kLeft = 64;              // the least room for the rows' labels
constexpr std::size_t kRowLabel = 48;  // the most characters of a row's label
constexpr int kLabel = 48;             // the most characters of a statement or an output line shown
constexpr int kCharacter = 6;

std::string number(int value) { return std::to_string(value); }
std::string number(std::uint64_t value) { return std::to_string(value); }

// The picture, built element by element.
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
  [[nodiscard]] int x(std::size_t slot) const {
    return left_ + static_cast<int>(slot) * kSlot + kSlot / 2;
  }
  [[nodiscard]] int y(std::uint64_t id) const {
    return top_ + (stringRows_ + static_cast<int>(index_.at(id))) * kRow + kRow / 2;
  }
  void head();
  void timeAxis();
  void rows();
  void arrow(std::size_t slot, Op op, std::uint64_t self, std::uint64_t other, std::size_t reads);
  void mark(std::size_t slot, Op op, int markY);
  void legends();

  const Run& run_;
  std::map<std::uint64_t, std::size_t> index_;
  std::vector<std::string> labels_;  // by row, as drawn
  int left_ = kLeft;
  int stringRows_;
  int top_ = 0;
  int outputTop_ = 0;
  int bottom_ = 0;
  int width_ = 0;
  std::string body_;
};

SvgPicture::SvgPicture(const Run& run, const Sources& sources)
    : run_(run), index_(rowIndex(run)), stringRows_(run.hasString ? 1 : 0) {
  for (const Row& row : run.rows) {
    const std::string label = fitted(cleaned(rowLabel(row, sources)), kRowLabel);
    left_ = std::max(left_, 16 + static_cast<int>(widthOf(label)) * kCharacter);
    labels_.push_back(escaped(label));
  }
  std::size_t longest = 0;
  bool hasOutput = false;
  for (const Event& event : run.events) {
    if (const auto* statement = std::get_if<Statement>(&event.what)) {
      longest =
          std::max(longest, std::min<std::size_t>(widthOf(cleaned(statement->text)) + 3, kLabel));
    }
    hasOutput = hasOutput || std::holds_alternative<Output>(event.what);
  }
  // Labels lean at 45 degrees: their height is some 0.7 of their length.
  top_ = 24 + static_cast<int>(longest) * kCharacter * 7 / 10;
  outputTop_ = top_ + (stringRows_ + static_cast<int>(run.rows.size())) * kRow + 8;
  bottom_ = outputTop_ + (hasOutput ? kLabel * kCharacter * 7 / 10 : 0) + 36;
  width_ = std::max(left_ + static_cast<int>(run.events.size()) * kSlot + 40,
                    static_cast<int>(widthOf(legend())) * kCharacter + 8);
}

std::string SvgPicture::draw() {
  head();
  timeAxis();
  rows();
  for (std::size_t slot = 0; slot < run_.events.size(); ++slot) {
    std::visit(Visitor{[&](const FromSource& copy) {
                         arrow(slot, copy.op, copy.self, copy.source, copy.reads);
                         mark(slot, copy.op, y(copy.self));
                       },
                       [&](const Swap& swap) {
                         arrow(slot, Op::kSwap, swap.self, swap.other, 0);
                         mark(slot, Op::kSwap, y(swap.self));
                         mark(slot, Op::kSwap, y(swap.other));
                       },
                       [&](const OnString& use) { mark(slot, use.op, y(use.self)); },
                       [](const auto& /*other*/) {}},
               run_.events[slot].what);
  }
  legends();
  add({"</svg>"});
  return body_;
}

void SvgPicture::head() {
  add({R"~(<svg xmlns="http://www.w3.org/2000/svg" class="timeline" width=")~", number(width_),
       R"~(" height=")~", number(bottom_), R"~(" viewBox="0 0 )~", number(width_), " ",
       number(bottom_), R"~(" font-family="sans-serif" font-size="11">)~"});
  add({R"~(<style>.life{stroke:#555;stroke-width:2}.alive{stroke-dasharray:3 3})~"
       R"~(.mark circle{fill:#fff;stroke:#333}.copy line{stroke:#b03}.copy circle{fill:#b03})~"
       R"~(.move circle{fill:#06b}.move line{stroke:#06b;)~"
       R"~(stroke-dasharray:4 2}.swap line{stroke:#080}.statement line{stroke:#ccc;)~"
       R"~(stroke-dasharray:2 4}text{fill:#222}</style>)~"});
  add({R"~(<defs><marker id="head" viewBox="0 0 8 8" refX="7" refY="4" markerWidth="8" )~"
       R"~(markerHeight="8" orient="auto-start-reverse"><path d="M0,0 L8,4 L0,8 z"/></marker></defs>)~"});
}

// The statements along the time axis, each with the String lines it holds,
// and the program's own lines on it.
void SvgPicture::timeAxis() {
  const std::vector<std::map<Op, std::size_t>> counts = stringCounts(run_);
  const std::string countsY = number(top_ + kRow / 2 + 4);
  std::size_t statement = 0;
  if (run_.hasString) {
    add({R"~(<text x="4" y=")~", countsY, R"~(">String</text>)~"});
    if (!counts[0].empty()) {
      add({R"~(<text class="counts" x=")~", number(left_), R"~(" y=")~", countsY, R"~(">)~",
           countsText(counts[0]), "</text>"});
    }
  }
  for (std::size_t slot = 0; slot < run_.events.size(); ++slot) {
    const Event& event = run_.events[slot];
    if (const auto* said = std::get_if<Statement>(&event.what)) {
      ++statement;
      const std::string label = escaped(fitted("-- " + cleaned(said->text), kLabel));
      add({R"~(<g class="statement"><line x1=")~", number(x(slot)), R"~(" y1=")~", number(top_ - 4),
           R"~(" x2=")~", number(x(slot)), R"~(" y2=")~", number(outputTop_),
           R"~("/><text transform="translate()~", number(x(slot)), ",", number(top_ - 8),
           R"~() rotate(-45)">)~", label, "</text></g>"});
      if (run_.hasString && !counts[statement].empty()) {
        add({R"~(<text class="counts" x=")~", number(x(slot) + 4), R"~(" y=")~", countsY, R"~(">)~",
             countsText(counts[statement]), "</text>"});
      }
    } else if (const auto* output = std::get_if<Output>(&event.what)) {
      add({R"~(<text class="output" transform="translate()~", number(x(slot)), ",",
           number(outputTop_ + 4), R"~() rotate(45)">)~",
           escaped(fitted(cleaned(output->text), kLabel)), "</text>"});
    }
  }
}

// One row per string, from its start to its end.
void SvgPicture::rows() {
  for (std::size_t index = 0; index < run_.rows.size(); ++index) {
    const Row& row = run_.rows[index];
    const int rowY = y(row.id);
    const int end = row.end ? x(*row.end) : width_ - 24;
    add({R"~(<g class="row" data-string=")~", number(row.id), R"~("><text x="4" y=")~",
         number(rowY + 4), R"~(">)~", labels_[index], R"~(</text><line class="life)~",
         std::string(row.end ? "" : " alive"), R"~(" x1=")~", number(x(row.start)), R"~(" y1=")~",
         number(rowY), R"~(" x2=")~", number(end), R"~(" y2=")~", number(rowY), R"~("/>)~",
         (row.end ? ""
                  : R"~(<text class="alive" x=")~" + number(end + 2) + R"~(" y=")~" +
                        number(rowY + 4) + R"~(">…</text>)~"),
         "</g>"});
  }
}

// A copy's or a move's arrow from source to target, or a swap's.
void SvgPicture::arrow(std::size_t slot, Op op, std::uint64_t self, std::uint64_t other,
                       std::size_t reads) {
  const int selfY = y(self);
  const int otherY = y(other);
  const int towards = selfY > otherY ? -9 : 9;
  const std::string line = R"~(<line x1=")~" + number(x(slot)) + R"~(" y1=")~" +
                           number(otherY - towards) + R"~(" x2=")~" + number(x(slot)) +
                           R"~(" y2=")~" + number(selfY + towards) + R"~(")~";
  if (op == Op::kSwap) {
    add({R"~(<g class="swap" data-strings=")~", number(self), " ", number(other), R"~(">)~", line,
         R"~( marker-start="url(#head)" marker-end="url(#head)"/></g>)~"});
    return;
  }
  const std::string label = isMove(op) ? "move" : std::to_string(reads);
  add({R"~(<g class="arrow )~", std::string(isMove(op) ? "move" : "copy"), R"~(" data-from=")~",
       number(other), R"~(" data-to=")~", number(self), R"~(">)~", line,
       R"~( marker-end="url(#head)"/><circle class="source" cx=")~", number(x(slot)), R"~(" cy=")~",
       number(otherY), R"~(" r="3"/><text x=")~", number(x(slot) + 4), R"~(" y=")~",
       number((selfY + otherY) / 2 + 4), R"~(">)~", label, "</text></g>"});
}

void SvgPicture::mark(std::size_t slot, Op op, int markY) {
  const std::string letter(1, markOf(op));
  add({R"~(<g class="mark" data-op=")~", letter, R"~("><circle cx=")~", number(x(slot)),
       R"~(" cy=")~", number(markY), R"~(" r="8"/><text x=")~", number(x(slot)), R"~(" y=")~",
       number(markY + 4), R"~(" text-anchor="middle">)~", escaped(letter), "</text></g>"});
}

void SvgPicture::legends() {
  add({R"~(<text class="legend" x="4" y=")~", number(bottom_ - 20), R"~(">)~", escaped(legend()),
       "</text>"});
  add({R"~(<text class="legend" x="4" y=")~", number(bottom_ - 6), R"~(">)~",
       "a copy's arrow: the characters it read; … still alive at the end</text>"});
}

}  // namespace

std::string svgOf(const Run& run, const Sources& sources) {
  return SvgPicture(run, sources).draw();
}

}  // namespace timeline
