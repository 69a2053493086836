// The text picture: a lane is taken by a string as it is built, and free
// again once it has ended, so the width follows the strings alive at once.
#include "text_picture.hpp"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <queue>

#include "ops.hpp"
#include "text.hpp"

namespace timeline {

std::vector<std::size_t> lanesOf(const Run& run, std::size_t& count) {
  // The rows that start and end at each event.
  std::vector<std::vector<std::size_t>> starting(run.events.size() + 1);
  std::vector<std::vector<std::size_t>> ending(run.events.size() + 1);
  for (std::size_t row = 0; row < run.rows.size(); ++row) {
    starting[run.rows[row].start].push_back(row);
    if (run.rows[row].end) {
      ending[*run.rows[row].end].push_back(row);
    }
  }
  std::vector<std::size_t> lanes(run.rows.size(), 0);
  // The lanes free again, the lowest on top, in time logarithmic in them.
  std::priority_queue<std::size_t, std::vector<std::size_t>, std::greater<>> free;
  count = 0;
  for (std::size_t event = 0; event <= run.events.size(); ++event) {
    for (const std::size_t row : starting[event]) {
      if (free.empty()) {
        lanes[row] = count++;
      } else {
        lanes[row] = free.top();
        free.pop();
      }
    }
    for (const std::size_t row : ending[event]) {
      free.push(lanes[row]);
    }
  }
  return lanes;
}

namespace {

constexpr std::size_t kLeftColumns = 4;  // before the first lane
constexpr std::size_t kWidth = 100;      // in columns

// The columns of a lane: 4, or 2 more than the widest string number.
std::size_t laneWidthOf(const Run& run) {
  std::size_t lane = 4;
  for (const Row& row : run.rows) {
    lane = std::max(lane, std::to_string(row.id).size() + 2);
  }
  return lane;
}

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
      // Lanes of at most kWidth - 10 columns leave the note room enough to
      // keep the line within kWidth; wider ones leave it 8 columns still.
      const std::size_t room = cells_.size() + 10 <= kWidth ? kWidth - cells_.size() - 2 : 8;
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

// The bytes of the picture that are drawn before they are given on.
constexpr std::size_t kPiece = std::size_t{1} << 18;

class TextPicture {
 public:
  TextPicture(const Run& run, const std::function<void(std::string_view)>& sink);
  void draw();

 private:
  [[nodiscard]] std::size_t center(std::size_t lane) const {
    return kLeftColumns + lane_ * lane + 1;
  }
  // The lanes of the strings alive at `event`: started before it, and not
  // ended before it.
  [[nodiscard]] Cells lanes() const;
  void names(const std::vector<std::size_t>& rows, const std::string& note);
  void between(Cells& cells, std::size_t self, std::size_t other) const;
  void header();
  void starts(std::size_t event);
  void drawEvent(std::size_t event);
  void counts();
  void footer();

  const Run& run_;
  std::map<std::uint64_t, std::size_t> index_;
  std::size_t laneCount_ = 0;        // the most strings alive at once
  std::vector<std::size_t> laneOf_;  // by row
  std::size_t lane_;
  std::size_t width_ = kLeftColumns;
  std::vector<std::optional<std::size_t>> alive_;  // each lane's row, while it lives
  std::vector<std::map<Op, std::size_t>> counts_;
  std::vector<std::size_t> lastString_;  // by statement: the event of its last String line
  std::vector<bool> named_;              // by row: named above its lane
  std::vector<std::vector<std::size_t>> starting_;  // by event: the rows it starts
  std::size_t statement_ = 0;
  bool files_ = false;  // the trace names more than one file: each place names its own
  std::string out_;
  const std::function<void(std::string_view)>& sink_;
};

TextPicture::TextPicture(const Run& run, const std::function<void(std::string_view)>& sink)
    : run_(run),
      index_(rowIndex(run)),
      laneOf_(lanesOf(run, laneCount_)),
      lane_(laneWidthOf(run)),
      width_(kLeftColumns + lane_ * laneCount_),
      alive_(laneCount_, std::nullopt),
      counts_(stringCounts(run)),
      files_(namesFiles(run)),
      sink_(sink) {
  lastString_.assign(counts_.size(), run.events.size());
  std::size_t statement = 0;
  for (std::size_t event = 0; event < run.events.size(); ++event) {
    if (std::holds_alternative<Statement>(run.events[event].what)) {
      ++statement;
    } else if (std::holds_alternative<StringOp>(run.events[event].what)) {
      lastString_[statement] = event;
    }
  }
}

Cells TextPicture::lanes() const {
  Cells cells(width_);
  for (std::size_t lane = 0; lane < alive_.size(); ++lane) {
    if (alive_[lane]) {
      cells.put(center(lane), "\xE2\x94\x82");  // │
    }
  }
  return cells;
}

// A line that names the strings of `rows` above their lanes.
void TextPicture::names(const std::vector<std::size_t>& rows, const std::string& note) {
  Cells cells(width_);
  for (std::size_t lane = 0; lane < alive_.size(); ++lane) {
    if (alive_[lane]) {
      cells.put(center(lane), "\xE2\x94\x82");  // │
    }
  }
  for (const std::size_t row : rows) {
    const std::string name = "#" + std::to_string(run_.rows[row].id);
    for (std::size_t k = 0; k < name.size(); ++k) {
      cells.put(center(laneOf_[row]) - 1 + k, std::string(1, name[k]));
    }
  }
  out_ += cells.text(note);
}

// The line of an arrow or a swap between two lanes.
void TextPicture::between(Cells& cells, std::size_t self, std::size_t other) const {
  for (std::size_t column = std::min(center(self), center(other)) + 1;
       column < std::max(center(self), center(other)); ++column) {
    cells.put(column, "\xE2\x94\x80");  // ─
  }
}

// The String lines of the statement so far, counted, right after its last.
void TextPicture::counts() {
  if (!counts_[statement_].empty()) {
    out_ += lanes().text("String: " + countsText(counts_[statement_]));
  }
}

void TextPicture::draw() {
  header();
  for (std::size_t event = 0; event < run_.events.size(); ++event) {
    if (out_.size() >= kPiece) {
      sink_(out_);
      out_.clear();
    }
    starts(event);
    drawEvent(event);
    // A string is alive from the line after the one that builds it, to the
    // line that ends it, after which its lane is free.
    for (const std::size_t row : starting_[event]) {
      alive_[laneOf_[row]] = row;
    }
    if (const auto* use = std::get_if<OnString>(&run_.events[event].what);
        use != nullptr && use->op == Op::kEnd) {
      alive_[laneOf_[index_.at(use->self)]] = std::nullopt;
    }
    if (lastString_[statement_] == event) {
      counts();
    }
  }
  footer();
  sink_(out_);
}

// The strings built before any string ends, each in a lane of its own, are
// named at the top; those built later are named where they take their lane.
void TextPicture::header() {
  std::size_t firstEnd = run_.events.size();
  for (const Row& row : run_.rows) {
    if (row.end) {
      firstEnd = std::min(firstEnd, *row.end);
    }
  }
  named_.assign(run_.rows.size(), false);
  starting_.assign(run_.events.size(), {});
  std::vector<std::size_t> first;
  for (std::size_t row = 0; row < run_.rows.size(); ++row) {
    starting_[run_.rows[row].start].push_back(row);
    if (run_.rows[row].start < firstEnd) {
      first.push_back(row);
      named_[row] = true;
    }
  }
  if (!first.empty()) {
    names(first, "");
  }
}

// Before the line of `event`: the strings it builds in a lane that another
// had, named there, and those built before a part of a trace, alive from
// its first line.
void TextPicture::starts(std::size_t event) {
  std::vector<std::size_t> unnamed;
  bool before = false;
  for (const std::size_t row : starting_[event]) {
    if (!named_[row]) {
      unnamed.push_back(row);
      named_[row] = true;
    }
    before = before || run_.rows[row].before;
  }
  if (!unnamed.empty()) {
    names(unnamed, "");
  }
  if (before) {
    for (const std::size_t row : starting_[event]) {
      if (run_.rows[row].before) {
        alive_[laneOf_[row]] = row;
      }
    }
    out_ += lanes().text("built before this part of the trace");
  }
}

// The line of `event`: its marks and arrow on the lanes, and its note.
void TextPicture::drawEvent(std::size_t event) {
  Cells cells = lanes();
  // An event's note ends in its line of code, where the trace names one: a
  // class's member's line, after the statement that called it.
  const auto& place = run_.events[event].place;
  const auto where = [&](const std::string& file, std::size_t line) {
    return (files_ ? cleaned(file) + ":" : std::string()) + std::to_string(line);
  };
  const auto noted = [&](const std::string& note) {
    if (!place) {
      return note;
    }
    std::string at = note + (note.empty() ? "@" : "  @");
    if (place->statement) {
      return at + where(place->statement->file, place->statement->line) +
             " via :" + std::to_string(place->line);
    }
    return at + where(place->file, place->line);
  };
  const auto lane = [&](std::uint64_t id) { return laneOf_[index_.at(id)]; };
  std::visit(Visitor{[&](const Statement& statement) {
                       ++statement_;
                       out_ += cells.text("-- " + cleaned(statement.text));
                     },
                     [&](const Output& output) { out_ += cells.text("> " + cleaned(output.text)); },
                     [](const StringOp& /*string*/) {},
                     [&](const OnString& use) {
                       cells.put(center(lane(use.self)), std::string(1, markOf(use.op)));
                       out_ += cells.text(noted(""));
                     },
                     [&](const FromSource& copy) {
                       const std::size_t self = lane(copy.self);
                       const std::size_t source = lane(copy.source);
                       const std::string note = isMove(copy.op) ? "move" : readsOf(copy);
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
                       const std::size_t self = lane(swap.self);
                       const std::size_t other = lane(swap.other);
                       between(cells, self, other);
                       cells.put(center(other), "s");
                       cells.put(center(self), "s");
                       out_ += cells.text(noted(""));
                     }},
             run_.events[event].what);
}

// The strings still alive at the end, and the legend, in lines of at most
// the picture's width.
void TextPicture::footer() {
  if (run_.cut) {
    out_ += lanes().text("the trace is cut short here");
  }
  Cells last(width_);
  bool anyAlive = false;
  for (std::size_t lane = 0; lane < alive_.size(); ++lane) {
    if (alive_[lane]) {
      last.put(center(lane), "\xE2\x86\x93");  // ↓
      anyAlive = true;
    }
  }
  if (anyAlive) {
    out_ += last.text(run_.part ? "still alive at the end of this part" : "still alive at the end");
  }
  for (const std::string& line : legendLines(kWidth)) {
    out_ += line + '\n';
  }
  out_ += std::string("a copy's number: the characters it read") +
          (run_.part ? " (2+: at least 2, where the part ends first)" : "") + '\n';
}

}  // namespace

void writeTextPicture(const Run& run, const std::function<void(std::string_view)>& sink) {
  TextPicture(run, sink).draw();
}

std::string textPictureOf(const Run& run) {
  std::string out;
  writeTextPicture(run, [&](std::string_view piece) { out += piece; });
  return out;
}

}  // namespace timeline
