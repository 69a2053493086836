/*
 * Turns a Run into an SVG drawing, a text drawing, and an HTML page that embeds the SVG. An
 * event's index in run.events, its slot, is its place in time; Row::start and Row::end are slots
 * too, so the SVG maps them to x and the text walks them line by line. rowIndex turns a string's
 * number into its row or column. Incoming text is cleaned first, then fitted where room is short,
 * then escaped if it goes into markup. Each picture class measures in its constructor and appends
 * to one buffer in draw, so an object serves one draw.
 */
#include "picture.hpp"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace timeline {
namespace {

// The operations in the order a picture lists them.
constexpr Op kOps[] = {Op::kDefault,    Op::kText,  Op::kCopy, Op::kMove, Op::kAssign,
                       Op::kMoveAssign, Op::kIndex, Op::kRead, Op::kSwap, Op::kEnd};

// Operations whose event names a source in `other`. A swap fills `other` too but has no direction,
// so callers test for it separately.
bool fromSource(Op op) {
  return op == Op::kCopy || op == Op::kMove || op == Op::kAssign || op == Op::kMoveAssign;
}
bool isMove(Op op) { return op == Op::kMove || op == Op::kMoveAssign; }

// The length of the UTF-8 character at the start of `text` if it is one that
// XML allows (a tab, and line ends where `lines`, the only control
// characters), or 0.
std::size_t characterAt(std::string_view text, bool lines) {
  // The first byte is read unchecked, so `text` must not be empty; cleaned calls this only while
  // bytes remain.
  const auto byte = static_cast<unsigned char>(text[0]);
  if (byte < 0x80) {
    const bool control = (byte < 0x20 && byte != '\t' && !(lines && byte == '\n')) || byte == 0x7F;
    return control ? 0 : 1;
  }
  // The lead byte gives the length. A continuation byte (0x80 to 0xBF) cannot start a character,
  // nor can 0xF8 and above, so both give 0.
  const std::size_t length = byte >= 0xF8   ? 0
                             : byte >= 0xF0 ? 4
                             : byte >= 0xE0 ? 3
                             : byte >= 0xC0 ? 2
                                            : 0;
  if (length == 0 || length > text.size()) {
    return 0;
  }
  // The mask leaves the lead byte's payload: 0x1F for two bytes, 0x0F for three, 0x07 for four.
  // For C3 A9, 0xC3 & 0x1F is 3, and the loop makes (3 << 6) | 0x29, which is 0xE9.
  char32_t code = byte & (0x7F >> length);
  for (std::size_t k = 1; k < length; ++k) {
    const auto next = static_cast<unsigned char>(text[k]);
    if ((next & 0xC0) != 0x80) {
      return 0;
    }
    code = (code << 6) | (next & 0x3F);
  }
  // The least code that needs each length, indexed by length, which refuses overlong forms: C0 80
  // decodes to 0, below 0x80. Surrogates, U+FFFE and U+FFFF are well-formed bit patterns but not
  // XML characters.
  constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
  const bool valid = code >= kLeast[length] && code <= 0x10FFFF &&
                     !(code >= 0xD800 && code <= 0xDFFF) && code != 0xFFFE && code != 0xFFFF;
  return valid ? length : 0;
}

// `text` as valid UTF-8 that XML allows: any other byte, control characters
// among them (but a tab, and line ends where `lines`), becomes U+FFFD, so
// that a picture is always well-formed text. A CR before a line end goes.
std::string cleaned(std::string_view text, bool lines = false) {
  std::string out;
  for (std::size_t i = 0; i < text.size();) {
    // Only the CR is skipped; the LF goes through characterAt in the same pass. A CR with no LF
    // after it becomes U+FFFD.
    if (lines && text.substr(i, 2) == "\r\n") {
      ++i;
    }
    const std::size_t length = characterAt(text.substr(i), lines);
    if (length == 0) {
      // Stepping a single byte lets the scan pick up at the next good character: E2 82 41 gives
      // two U+FFFD and then "A".
      out += "\xEF\xBF\xBD";
      ++i;
    } else {
      out.append(text, i, length);
      i += length;
    }
  }
  return out;
}

// The number of characters of UTF-8 `text`.
std::size_t widthOf(std::string_view text) {
  // Counts the bytes that are not continuation bytes, so the text must be valid UTF-8, as cleaned
  // returns it. A wide character still counts as one.
  return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

// UTF-8 `text` cut to `width` characters, with "…" where it was cut.
std::string fitted(const std::string& text, std::size_t width) {
  if (widthOf(text) <= width) {
    return text;
  }
  std::string out;
  std::size_t kept = 0;
  // The "…" takes one of the places, so "abcdef" at width 4 gives "abc…". Comparing kept + 1 with
  // width, not kept with width - 1, avoids an unsigned wrap when width is 0.
  for (std::size_t i = 0; i < text.size() && kept + 1 < width; ++i) {
    out += text[i];
    // A character is counted at its last byte, so the cut falls between characters.
    if (i + 1 == text.size() || (static_cast<unsigned char>(text[i + 1]) & 0xC0) != 0x80) {
      ++kept;
    }
  }
  return out + "\xE2\x80\xA6";
}

std::string escaped(std::string_view text) {
  std::string out;
  for (const char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

// The String lines of each statement, counted by operation: statement 0 holds
// those before the first statement. A copy's reads count as reads.
std::vector<std::map<Op, std::size_t>> stringCounts(const Run& run) {
  // One map stands ready before any statement and each statement adds another, so back() is valid
  // throughout.
  std::vector<std::map<Op, std::size_t>> counts(1);
  for (const Event& event : run.events) {
    if (event.kind == Event::Kind::kStatement) {
      counts.emplace_back();
    } else if (event.kind == Event::Kind::kString) {
      ++counts.back()[event.op];
      // A copy that read 5 characters adds 1 under kCopy and 5 under kRead. A zero is not stored,
      // since countsText would print it as "r0".
      if (event.reads != 0) {
        counts.back()[Op::kRead] += event.reads;
      }
    }
  }
  return counts;
}

// Walks kOps, not the map, so the marks come in the legend's order: one copy and five reads give
// "c1 r5".
std::string countsText(const std::map<Op, std::size_t>& counts) {
  std::string out;
  for (const Op op : kOps) {
    const auto found = counts.find(op);
    if (found != counts.end()) {
      out += (out.empty() ? "" : " ") + std::string(1, markOf(op)) + std::to_string(found->second);
    }
  }
  return out;
}

std::string legend() {
  std::string out;
  for (const Op op : kOps) {
    out += (out.empty() ? "" : ", ") + std::string(1, markOf(op)) + " " + meaningOf(op);
  }
  return out;
}

// Where each string's row is, by number.
std::map<std::uint64_t, std::size_t> rowIndex(const Run& run) {
  std::map<std::uint64_t, std::size_t> index;
  for (std::size_t i = 0; i < run.rows.size(); ++i) {
    index[run.rows[i].id] = i;
  }
  return index;
}

// --- SVG ---------------------------------------------------------------------

constexpr int kSlot = 22;   // the width of one event
constexpr int kRow = 40;    // the height of one row
constexpr int kLeft = 64;   // the room for the rows' names
constexpr int kLabel = 48;  // the most characters of a statement or an output line shown
constexpr int kCharacter = 6;

// The parts given to add are views, so a number needs a string behind it; the temporary lives
// until that call to add is over.
std::string number(int value) { return std::to_string(value); }
std::string number(std::uint64_t value) { return std::to_string(value); }

// The SVG picture, time from left to right, built element by element.
class SvgPicture {
 public:
  explicit SvgPicture(const Run& run);
  std::string draw();

 private:
  // Adds an element, given in parts, on a line of its own.
  void add(std::initializer_list<std::string_view> parts) {
    for (const std::string_view part : parts) {
      body_ += part;
    }
    body_ += '\n';
  }
  // The middle of a slot: slot 0 is at 64 + 11 = 75, slot 2 at 64 + 44 + 11 = 119.
  static int x(std::size_t slot) { return kLeft + static_cast<int>(slot) * kSlot + kSlot / 2; }
  // The middle of the string's row, below the String row if there is one. at() throws for a number
  // without a row, so the run must hold a Row for each string drawn.
  [[nodiscard]] int y(std::uint64_t id) const {
    return top_ + (stringRows_ + static_cast<int>(index_.at(id))) * kRow + kRow / 2;
  }
  void head();
  void timeAxis();
  void rows();
  void arrow(std::size_t slot, const Event& event);
  void mark(std::size_t slot, const Event& event, int markY);
  void legends();

  const Run& run_;
  std::map<std::uint64_t, std::size_t> index_;
  // 1 if a row for the String counts stands above the strings' rows, else 0.
  int stringRows_;
  int top_ = 0;
  int outputTop_ = 0;
  int bottom_ = 0;
  int width_ = 0;
  std::string body_;
};

// Fixes the measures before draw places anything, from the top down: outputTop_ builds on top_,
// and bottom_ on outputTop_.
SvgPicture::SvgPicture(const Run& run)
    : run_(run), index_(rowIndex(run)), stringRows_(run.hasString ? 1 : 0) {
  std::size_t longest = 0;
  bool hasOutput = false;
  for (const Event& event : run.events) {
    if (event.kind == Event::Kind::kStatement) {
      // The 3 is for the "-- " that timeAxis puts before the text, and the cap matches the cut
      // that fitted makes there.
      longest = std::max(longest, std::min<std::size_t>(widthOf(cleaned(event.text)) + 3, kLabel));
    }
    hasOutput = hasOutput || event.kind == Event::Kind::kOutput;
  }
  // Labels lean at 45 degrees: their height is some 0.7 of their length.
  top_ = 24 + static_cast<int>(longest) * kCharacter * 7 / 10;
  // With a longest label of 48, top_ is 24 + 48 * 6 * 7 / 10 = 225. A String row and two strings
  // then put outputTop_ at 225 + 3 * 40 + 8 = 353, and bottom_ at 353 + 201 + 36 = 590 if there is
  // output; the 36 holds the two legend lines.
  outputTop_ = top_ + (stringRows_ + static_cast<int>(run.rows.size())) * kRow + 8;
  bottom_ = outputTop_ + (hasOutput ? kLabel * kCharacter * 7 / 10 : 0) + 36;
  width_ = std::max(kLeft + static_cast<int>(run.events.size()) * kSlot + 40,
                    static_cast<int>(widthOf(legend())) * kCharacter + 8);
}

// Later SVG elements paint over earlier ones, so the lines come first and each mark's filled
// circle covers what runs beneath it. String events keep their slot but get no mark; they show
// only in the counts.
std::string SvgPicture::draw() {
  head();
  timeAxis();
  rows();
  for (std::size_t slot = 0; slot < run_.events.size(); ++slot) {
    const Event& event = run_.events[slot];
    if (event.kind != Event::Kind::kMovable) {
      continue;
    }
    if (fromSource(event.op) || event.op == Op::kSwap) {
      arrow(slot, event);
    }
    mark(slot, event, y(event.self));
    if (event.op == Op::kSwap) {
      mark(slot, event, y(event.other));
    }
  }
  legends();
  add({"</svg>"});
  return body_;
}

void SvgPicture::head() {
  add({R"~(<svg xmlns="http://www.w3.org/2000/svg" class="timeline" width=")~", number(width_),
       R"~(" height=")~", number(bottom_), R"~(" viewBox="0 0 )~", number(width_), " ",
       number(bottom_), R"~(" font-family="sans-serif" font-size="11">)~"});
  // These class names must match the ones the other methods write.
  add({R"~(<style>.life{stroke:#555;stroke-width:2}.alive{stroke-dasharray:3 3})~"
       R"~(.mark circle{fill:#fff;stroke:#333}.copy line{stroke:#b03}.copy circle{fill:#b03})~"
       R"~(.move circle{fill:#06b}.move line{stroke:#06b;)~"
       R"~(stroke-dasharray:4 2}.swap line{stroke:#080}.statement line{stroke:#ccc;)~"
       R"~(stroke-dasharray:2 4}text{fill:#222}</style>)~"});
  // arrow refers to this marker by its id. auto-start-reverse turns the head round at a line's
  // start, which lets a swap use it at both ends.
  add({R"~(<defs><marker id="head" viewBox="0 0 8 8" refX="7" refY="4" markerWidth="8" )~"
       R"~(markerHeight="8" orient="auto-start-reverse"><path d="M0,0 L8,4 L0,8 z"/></marker></defs>)~"});
}

// The statements along the time axis, each with the String lines it holds,
// and the program's own lines on it.
void SvgPicture::timeAxis() {
  const std::vector<std::map<Op, std::size_t>> counts = stringCounts(run_);
  const std::string countsY = number(top_ + kRow / 2 + 4);
  // Raised before it is used, so the first statement reads counts[1]; counts[0] is written beside
  // the String label.
  std::size_t statement = 0;
  if (run_.hasString) {
    add({R"~(<text x="4" y=")~", countsY, R"~(">String</text>)~"});
    if (!counts[0].empty()) {
      add({R"~(<text class="counts" x=")~", number(kLeft), R"~(" y=")~", countsY, R"~(">)~",
           countsText(counts[0]), "</text>"});
    }
  }
  for (std::size_t slot = 0; slot < run_.events.size(); ++slot) {
    const Event& event = run_.events[slot];
    if (event.kind == Event::Kind::kStatement) {
      ++statement;
      // Fitting before escaping counts characters as the reader sees them and cannot cut an entity
      // such as "&amp;" in two.
      const std::string label = escaped(fitted("-- " + cleaned(event.text), kLabel));
      add({R"~(<g class="statement"><line x1=")~", number(x(slot)), R"~(" y1=")~", number(top_ - 4),
           R"~(" x2=")~", number(x(slot)), R"~(" y2=")~", number(outputTop_),
           R"~("/><text transform="translate()~", number(x(slot)), ",", number(top_ - 8),
           R"~() rotate(-45)">)~", label, "</text></g>"});
      if (run_.hasString && !counts[statement].empty()) {
        add({R"~(<text class="counts" x=")~", number(x(slot) + 4), R"~(" y=")~", countsY, R"~(">)~",
             countsText(counts[statement]), "</text>"});
      }
    } else if (event.kind == Event::Kind::kOutput) {
      add({R"~(<text class="output" transform="translate()~", number(x(slot)), ",",
           number(outputTop_ + 4), R"~() rotate(45)">)~",
           escaped(fitted(cleaned(event.text), kLabel)), "</text>"});
    }
  }
}

// One row per string, from its start to its end.
void SvgPicture::rows() {
  for (const Row& row : run_.rows) {
    const int rowY = y(row.id);
    // A string that has no end runs nearly to the right edge; the 24 left over make room for the
    // "…" after its line.
    const int end = row.end ? x(*row.end) : width_ - 24;
    add({R"~(<g class="row" data-string=")~", number(row.id), R"~("><text x="4" y=")~",
         number(rowY + 4), R"~(">#)~", number(row.id), R"~(</text><line class="life)~",
         std::string(row.end ? "" : " alive"), R"~(" x1=")~", number(x(row.start)), R"~(" y1=")~",
         number(rowY), R"~(" x2=")~", number(end), R"~(" y2=")~", number(rowY), R"~("/>)~",
         (row.end ? ""
                  : R"~(<text class="alive" x=")~" + number(end + 2) + R"~(" y=")~" +
                        number(rowY + 4) + R"~(">…</text>)~"),
         "</g>"});
  }
}

// A copy's or a move's arrow from source to target, or a swap's.
void SvgPicture::arrow(std::size_t slot, const Event& event) {
  const int self = y(event.self);
  const int other = y(event.other);
  // Pulls both ends in by 9, just clear of a mark's radius of 8. From other = 120 to self = 160,
  // towards is -9 and the line runs from 129 to 151.
  const int towards = self > other ? -9 : 9;
  const std::string line = R"~(<line x1=")~" + number(x(slot)) + R"~(" y1=")~" +
                           number(other - towards) + R"~(" x2=")~" + number(x(slot)) +
                           R"~(" y2=")~" + number(self + towards) + R"~(")~";
  // Neither string is the source, so a swap has a head at both ends and no source dot or label.
  if (event.op == Op::kSwap) {
    add({R"~(<g class="swap" data-strings=")~", number(event.self), " ", number(event.other),
         R"~(">)~", line, R"~( marker-start="url(#head)" marker-end="url(#head)"/></g>)~"});
    return;
  }
  const std::string label = isMove(event.op) ? "move" : std::to_string(event.reads);
  add({R"~(<g class="arrow )~", std::string(isMove(event.op) ? "move" : "copy"),
       R"~(" data-from=")~", number(event.other), R"~(" data-to=")~", number(event.self), R"~(">)~",
       line, R"~( marker-end="url(#head)"/><circle class="source" cx=")~", number(x(slot)),
       R"~(" cy=")~", number(other), R"~(" r="3"/><text x=")~", number(x(slot) + 4), R"~(" y=")~",
       number((self + other) / 2 + 4), R"~(">)~", label, "</text></g>"});
}

// The row's y is passed in because a swap is marked on both of its strings' rows. Adding 4 lowers
// the letter's baseline so that it sits in the middle of the circle.
void SvgPicture::mark(std::size_t slot, const Event& event, int markY) {
  const std::string letter(1, markOf(event.op));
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

// --- Text --------------------------------------------------------------------

constexpr std::size_t kMargin = 4;
constexpr std::size_t kLane = 4;  // the width of a column, or one more than its widest name
// The line length that notes and the list of marks are fitted to. Sixteen strings in lanes of 4
// take 4 + 16 * 4 = 68 cells, which leaves 100 - 68 - 2 = 30 for a note.
constexpr std::size_t kWidth = 100;

// A line of the text picture: one cell per column, each a UTF-8 character.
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
      // The 2 is the gap before the note. From 98 cells on, the subtraction would leave nothing or
      // wrap, so the note gets 8 characters and the line may run past kWidth.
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

// The text picture, time from the top down, a column (a lane) for each string.
class TextPicture {
 public:
  explicit TextPicture(const Run& run);
  std::string draw();

 private:
  // With lanes 4 wide, lane 0 is centred on column 5 and lane 1 on column 9.
  [[nodiscard]] std::size_t center(std::size_t lane) const { return kMargin + lane_ * lane + 1; }
  [[nodiscard]] Cells lanes(std::size_t slot) const;
  void header();
  void event(std::size_t slot, const Event& event);
  void counts(std::size_t slot);
  void footer();

  const Run& run_;
  std::map<std::uint64_t, std::size_t> index_;
  std::size_t lane_ = kLane;
  std::size_t width_;
  std::vector<std::map<Op, std::size_t>> counts_;
  std::size_t statement_ = 0;
  std::string out_;
};

// Settles lane_ before width_ and center depend on it. Number 123 needs 3 + 2 = 5 cells: the "#",
// its digits and a gap.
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
    // A string built at slot 2 and ended at slot 5 gets a bar at 3, 4 and 5. At 2 and 5, event
    // writes the operation's mark in its lane. At slot events.size(), only strings without an end
    // are left.
    if (row.start < slot && (!row.end || *row.end >= slot)) {
      cells.put(center(lane), "\xE2\x94\x82");  // │
    }
  }
  return cells;
}

std::string TextPicture::draw() {
  // Must come before the loop, since event and counts index counts_ by statement.
  counts_ = stringCounts(run_);
  header();
  for (std::size_t slot = 0; slot < run_.events.size(); ++slot) {
    event(slot, run_.events[slot]);
  }
  // No statement follows the last one to bring out its String counts, so they are written here.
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
      // The "#" goes one cell left of the centre, so the first digit stands over the bar: #12 in
      // lane 0 takes columns 4, 5 and 6.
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

void TextPicture::event(std::size_t slot, const Event& event) {
  Cells cells = lanes(slot);
  if (event.kind == Event::Kind::kStatement) {
    // The counts belong to the statement that is ending, so they are written before statement_
    // moves on.
    counts(slot);
    ++statement_;
    out_ += cells.text("-- " + cleaned(event.text));
    return;
  }
  if (event.kind == Event::Kind::kOutput) {
    out_ += cells.text("> " + cleaned(event.text));
    return;
  }
  if (event.kind == Event::Kind::kString) {
    // No line of its own: stringCounts has already counted it.
    return;
  }
  const std::size_t self = index_.at(event.self);
  std::string note;
  if (fromSource(event.op) || event.op == Op::kSwap) {
    const std::size_t other = index_.at(event.other);
    // The dashes cross the bars of lanes in between. From lane 0 to lane 2, in lanes of 4, the
    // centres are 5 and 13: columns 6 to 12 get dashes, then the source's dot goes on 5 and the
    // arrowhead replaces the dash at 12.
    for (std::size_t column = std::min(center(self), center(other)) + 1;
         column < std::max(center(self), center(other)); ++column) {
      cells.put(column, "\xE2\x94\x80");  // ─
    }
    if (event.op == Op::kSwap) {
      cells.put(center(other), "s");
    } else if (other == self) {  // assigned to itself: no arrow
      note = isMove(event.op) ? "move" : std::to_string(event.reads);
    } else {
      cells.put(center(other), "\xE2\x97\x8F");  // ●
      cells.put(other < self ? center(self) - 1 : center(self) + 1,
                other < self ? "\xE2\x96\xB6" : "\xE2\x97\x80");  // ▶ ◀
      note = isMove(event.op) ? "move" : std::to_string(event.reads);
    }
  }
  // Written last, so that the mark replaces the string's own bar.
  cells.put(center(self), std::string(1, markOf(event.op)));
  out_ += cells.text(note);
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
    // Wraps before the item that would pass kWidth. The line up to " M move assignment," has 96
    // characters, and " i operator[]," would make it 110, so that item starts the next line.
    if (widthOf(line + item) > kWidth) {
      out_ += line + '\n';
      line = "      ";
    }
    line += item;
  }
  // Drops the comma after the last item; the loop ends by adding an item, so there is one to drop.
  out_ += line.substr(0, line.size() - 1) + '\n';
  out_ += "a copy's number: the characters it read\n";
}

}  // namespace

std::string svgOf(const Run& run) { return SvgPicture(run).draw(); }

std::string textOf(const Run& run) { return TextPicture(run).draw(); }

// --- Page --------------------------------------------------------------------

std::string pageOf(const Run& run, const std::string& title, const std::string& source) {
  // Only the source is cleaned with `lines` set, because its line ends have to survive inside the
  // pre element.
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
  // A line that holds only the program's own output has an empty English text, so its second cell
  // stays empty.
  for (const Line& line : run.lines) {
    page += "<tr><td>" + escaped(cleaned(line.text)) + "</td><td class=\"english\">" +
            escaped(cleaned(line.english)) + "</td></tr>\n";
  }
  // The SVG goes in as it is, having escaped its own text. The script finds it under #timeline and
  // counts its g.row elements, so a change to that class in SvgPicture::rows must be made here
  // too.
  page +=
      "</table>\n</section>\n<section id=\"timeline\">\n<h2>Its timeline</h2>\n" + svgOf(run) +
      "</section>\n"
      "<script>\n"
      "// Says on the page whether its timeline was laid out, for a reader who checks.\n"
      "window.addEventListener('load', () => {\n"
      "  const svg = document.querySelector('#timeline svg');\n"
      "  const box = svg.getBBox();\n"
      "  const rows = svg.querySelectorAll('g.row').length;\n"
      "  document.body.dataset.timeline = (box.width > 0 && box.height > 0 ? 'drawn' : 'empty') +\n"
      "      ', ' + rows + ' rows';\n"
      "});\n"
      "</script>\n</body>\n</html>\n";
  return page;
}

}  // namespace timeline
