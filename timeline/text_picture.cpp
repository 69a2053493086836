// The text picture, time from the top down, a column (a lane) for each
// string.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "drawing.hpp"
#include "picture.hpp"
#include "text.hpp"

namespace timeline {
namespace {

constexpr std::size_t kMargin = 4;
constexpr std::size_t kLane = 4;  // the width of a column, or one more than its widest name
constexpr std::size_t kWidth = 100;

// A line of the picture: one cell per column, each a UTF-8 character.
class Cells {
 public:
  explicit Cells(std::size_t width) : cells_(width, " ") {}
  void put(std::size_t column, const std::string& cell) { cells_.at(column) = cell; }
  [[nodiscard]] std::string text(const std::string& note) const {
    std::string out;
    for (const std::string& cell : cells_) {
      out += cell;
    }
    if (!note.empty()) {
      const std::size_t room = kWidth > cells_.size() + 2 ? kWidth - cells_.size() - 2 : 8;
      out += "  " + fitted(note, room);
    }
    while (!out.empty() && out.back() == ' ') {
      out.pop_back();
    }
    return out + '\n';
  }

 private:
  std::vector<std::string> cells_;
};

class TextPicture {
 public:
  explicit TextPicture(const Run& run);
  std::string draw();

 private:
  [[nodiscard]] std::size_t center(std::size_t lane) const { return kMargin + lane_ * lane + 1; }
  [[nodiscard]] Cells lanes(std::size_t slot) const;
  void header();
  void counts(std::size_t slot);
  void between(Cells& cells, std::size_t self, std::size_t other) const;
  void footer();

  const Run& run_;
  std::map<std::uint64_t, std::size_t> index_;
  std::size_t lane_ = kLane;
  std::size_t width_;
  std::vector<std::map<Op, std::size_t>> counts_;
  std::size_t statement_ = 0;
  std::string out_;
};

TextPicture::TextPicture(const Run& run) : run_(run), index_(rowIndex(run)) {
  for (const Row& row : run.rows) {
    lane_ = std::max(lane_, std::to_string(row.id).size() + 2);
  }
  width_ = kMargin + lane_ * run.rows.size();
}

// The lanes of the strings alive at `slot`: started before it, not ended.
Cells TextPicture::lanes(std::size_t slot) const {
  Cells cells(width_);
  for (std::size_t lane = 0; lane < run_.rows.size(); ++lane) {
    const Row& row = run_.rows[lane];
    if (row.start < slot && (!row.end || *row.end >= slot)) {
      cells.put(center(lane), "\xE2\x94\x82");  // │
    }
  }
  return cells;
}

// The line of an arrow or a swap between two lanes.
void TextPicture::between(Cells& cells, std::size_t self, std::size_t other) const {
  for (std::size_t column = std::min(center(self), center(other)) + 1;
       column < std::max(center(self), center(other)); ++column) {
    cells.put(column, "\xE2\x94\x80");  // ─
  }
}

std::string TextPicture::draw() {
  counts_ = stringCounts(run_);
  header();
  for (std::size_t slot = 0; slot < run_.events.size(); ++slot) {
    Cells cells = lanes(slot);
    // An event's note ends in its line of code, where the trace names one.
    const auto& place = run_.events[slot].place;
    const auto noted = [&](const std::string& note) {
      return place ? note + (note.empty() ? "@" : "  @") + std::to_string(place->line) : note;
    };
    std::visit(
        Visitor{[&](const Statement& statement) {
                  counts(slot);
                  ++statement_;
                  out_ += cells.text("-- " + cleaned(statement.text));
                },
                [&](const Output& output) { out_ += cells.text("> " + cleaned(output.text)); },
                [](const StringOp& /*string*/) {},
                [&](const OnString& use) {
                  cells.put(center(index_.at(use.self)), std::string(1, markOf(use.op)));
                  out_ += cells.text(noted(""));
                },
                [&](const FromSource& copy) {
                  const std::size_t self = index_.at(copy.self);
                  const std::size_t source = index_.at(copy.source);
                  const std::string note = isMove(copy.op) ? "move" : std::to_string(copy.reads);
                  between(cells, self, source);
                  if (source != self) {                         // assigned to itself: no arrow
                    cells.put(center(source), "\xE2\x97\x8F");  // ●
                    cells.put(source < self ? center(self) - 1 : center(self) + 1,
                              source < self ? "\xE2\x96\xB6" : "\xE2\x97\x80");  // ▶ ◀
                  }
                  cells.put(center(self), std::string(1, markOf(copy.op)));
                  out_ += cells.text(noted(note));
                },
                [&](const Swap& swap) {
                  const std::size_t self = index_.at(swap.self);
                  const std::size_t other = index_.at(swap.other);
                  between(cells, self, other);
                  cells.put(center(other), "s");
                  cells.put(center(self), "s");
                  out_ += cells.text(noted(""));
                }},
        run_.events[slot].what);
  }
  counts(run_.events.size());
  footer();
  return out_;
}

void TextPicture::header() {
  if (run_.rows.empty()) {
    return;
  }
  Cells names(width_ + 2);
  for (std::size_t lane = 0; lane < run_.rows.size(); ++lane) {
    const std::string name = "#" + std::to_string(run_.rows[lane].id);
    for (std::size_t k = 0; k < name.size(); ++k) {
      names.put(center(lane) - 1 + k, std::string(1, name[k]));
    }
  }
  out_ += names.text("");
}

// The String lines of the statement that ends at `slot`, counted.
void TextPicture::counts(std::size_t slot) {
  if (!counts_[statement_].empty()) {
    out_ += lanes(slot).text("String: " + countsText(counts_[statement_]));
  }
}

// The strings still alive at the end, and the legend, in lines of at most
// the picture's width.
void TextPicture::footer() {
  Cells last(width_);
  bool anyAlive = false;
  for (std::size_t lane = 0; lane < run_.rows.size(); ++lane) {
    if (!run_.rows[lane].end) {
      last.put(center(lane), "\xE2\x86\x93");  // ↓
      anyAlive = true;
    }
  }
  if (anyAlive) {
    out_ += last.text("still alive at the end");
  }
  std::string line = "marks:";
  for (const Op op : kOps) {
    const std::string item = std::string(" ") + markOf(op) + " " + meaningOf(op) + ",";
    if (widthOf(line + item) > kWidth) {
      out_ += line + '\n';
      line = "      ";
    }
    line += item;
  }
  out_ += line.substr(0, line.size() - 1) + '\n';
  out_ += "a copy's number: the characters it read\n";
}

}  // namespace

std::string textOf(const Run& run) { return TextPicture(run).draw(); }

}  // namespace timeline
