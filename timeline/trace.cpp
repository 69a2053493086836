#include "trace.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <iterator>
#include <map>
#include <string_view>
#include <utility>

#include "trace_texts.hpp"

namespace timeline {
namespace {

namespace trace = counted::trace;

// The words of one operation's line in one build's set.
struct Words {
  Op op;
  std::string_view words;
};

// One build's set: String's lines (words only) and MovableString's (words,
// then the numbers), and the mark between a number and its source's.
struct Set {
  std::array<Words, 6> string;
  std::array<Words, 10> movable;
  std::string_view from;  // " ← " or " <- ": kFrom without its " #"
};

// One build's set, read from the namespace of counted::trace that holds it.
#define COUNTED_STRING_SET_OF(texts)                                  \
  Set {                                                               \
    {{{Op::kDefault, trace::wordsOf(texts::kDefaultConstructor)},     \
      {Op::kText, trace::wordsOf(texts::kTextConstructor)},           \
      {Op::kCopy, trace::wordsOf(texts::kCopyConstructor)},           \
      {Op::kIndex, trace::wordsOf(texts::kIndex)},                    \
      {Op::kRead, trace::wordsOf(texts::kConstIndex)},                \
      {Op::kAssign, trace::wordsOf(texts::kAssign)}}},                \
        {{{Op::kDefault, trace::wordsOf(texts::kDefaultConstructor)}, \
          {Op::kText, trace::wordsOf(texts::kTextConstructor)},       \
          {Op::kCopy, trace::wordsOf(texts::kCopyConstructor)},       \
          {Op::kMove, texts::kMoveConstructor},                       \
          {Op::kAssign, trace::wordsOf(texts::kAssign)},              \
          {Op::kMoveAssign, texts::kMoveAssign},                      \
          {Op::kIndex, trace::wordsOf(texts::kIndex)},                \
          {Op::kRead, trace::wordsOf(texts::kConstIndex)},            \
          {Op::kSwap, texts::kSwap},                                  \
          {Op::kEnd, texts::kDestructor}}},                           \
        texts::kFrom.substr(0, texts::kFrom.size() - 2)               \
  }

constexpr std::array<Set, 3> kSets = {COUNTED_STRING_SET_OF(trace::gbk),
                                      COUNTED_STRING_SET_OF(trace::utf8),
                                      COUNTED_STRING_SET_OF(trace::english)};
#undef COUNTED_STRING_SET_OF
constexpr const Set& kGbk = kSets[0];
constexpr const Set& kUtf8 = kSets[1];
constexpr const Set& kEnglish = kSets[2];

bool endsWith(std::string_view text, std::string_view end) {
  return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

// A number that a trace line names but that no string can have: more than
// 64 bits.
struct TooLarge {};

// Takes a " #<number>" off the end of `text`, if it ends so; one that does
// not fit in 64 bits sets `tooLarge`.
std::optional<std::uint64_t> takeNumber(std::string_view& text, bool& tooLarge) {
  std::size_t digits = 0;
  while (digits < text.size() && text[text.size() - 1 - digits] >= '0' &&
         text[text.size() - 1 - digits] <= '9') {
    ++digits;
  }
  if (digits == 0 || !endsWith(text.substr(0, text.size() - digits), " #")) {
    return std::nullopt;
  }
  std::uint64_t number = 0;
  const char* const first = text.data() + text.size() - digits;
  if (std::from_chars(first, first + digits, number).ec != std::errc()) {
    tooLarge = true;
  }
  text.remove_suffix(digits + 2);
  return number;
}

// The operation whose words end `text`, the longest that does, taken off it.
template <std::size_t n>
std::optional<Op> takeWords(std::string_view& text, const std::array<Words, n>& table,
                            bool (*allowed)(Op)) {
  const Words* best = nullptr;
  for (const Words& entry : table) {
    if (allowed(entry.op) && endsWith(text, entry.words) &&
        (best == nullptr || entry.words.size() > best->words.size())) {
      best = &entry;
    }
  }
  if (best == nullptr) {
    return std::nullopt;
  }
  text.remove_suffix(best->words.size());
  return best->op;
}

bool fromSource(Op op) {
  return op == Op::kCopy || op == Op::kMove || op == Op::kAssign || op == Op::kMoveAssign;
}
bool ofOneString(Op op) { return !fromSource(op) && op != Op::kSwap; }
bool isSwap(Op op) { return op == Op::kSwap; }
bool anyOp(Op /*op*/) { return true; }

// What a line holds: its trace line, if it ends in one, in which build's
// words, and the program's own text before it.
struct Parsed {
  std::string_view output;
  std::optional<Event> event;
  const Set* set = nullptr;
};

// A MovableString's line in `set`'s words, its program's text before it left
// in `line`: words #n, words #n ← #m, or swap's words #a #b. Throws TooLarge
// for such a line whose number does not fit.
std::optional<Event> movableLine(std::string_view& line, const Set& set) {
  std::string_view rest = line;
  bool tooLarge = false;
  const auto last = takeNumber(rest, tooLarge);
  if (!last) {
    return std::nullopt;
  }
  Event event;
  event.kind = Event::Kind::kMovable;
  std::optional<Op> op;
  if (endsWith(rest, set.from)) {
    rest.remove_suffix(set.from.size());
    const auto self = takeNumber(rest, tooLarge);
    op = self ? takeWords(rest, set.movable, fromSource) : std::nullopt;
    event.self = self.value_or(0);
    event.other = *last;
  } else if (const auto first = takeNumber(rest, tooLarge)) {
    op = takeWords(rest, set.movable, isSwap);
    event.self = *first;
    event.other = *last;
  } else {
    op = takeWords(rest, set.movable, ofOneString);
    event.self = *last;
  }
  if (!op) {
    return std::nullopt;
  }
  if (tooLarge) {
    throw TooLarge{};
  }
  event.op = *op;
  line = rest;
  return event;
}

Parsed parse(std::string_view line) {
  for (const Set& set : kSets) {
    std::string_view rest = line;
    if (auto event = movableLine(rest, set)) {
      return {rest, event, &set};
    }
    if (const auto op = takeWords(rest, set.string, anyOp)) {
      Event event;
      event.kind = Event::Kind::kString;
      event.op = *op;
      return {rest, event, &set};
    }
  }
  return {line, std::nullopt};
}

// Reads a trace's events into a run, one line at a time, keeping each
// string's row.
class Reader {
 public:
  void line(std::size_t number, std::string_view text);
  Run done();

 private:
  void place(Event event);
  void alive(std::uint64_t id, std::size_t line) const;
  [[nodiscard]] bool readOfCopy(const Event& event) const;

  Run run_;
  std::map<std::uint64_t, Row> rows_;
};

std::string name(std::uint64_t id) { return "#" + std::to_string(id); }

void Reader::line(std::size_t number, std::string_view text) {
  Parsed parsed;
  try {
    parsed = parse(text);
  } catch (const TooLarge&) {
    throw Unplaceable(number, "its number is larger than any string's");
  }
  const std::string output(parsed.output);
  const bool statement = output.substr(0, 3) == "-- ";
  if (statement) {
    run_.events.push_back({Event::Kind::kStatement, number, output.substr(3)});
  } else if (!output.empty() || !parsed.event) {
    run_.events.push_back({Event::Kind::kOutput, number, output});
  }
  if (!parsed.event) {
    run_.lines.push_back({output, ""});
    return;
  }
  // The line as written, but a GBK build's, which a reader of UTF-8 reads in
  // the UTF-8 build's words; and in English.
  run_.lines.push_back({parsed.set == &kGbk ? output + utf8Of(*parsed.event) : std::string(text),
                        output + englishOf(*parsed.event)});
  Event event = *parsed.event;
  event.line = number;
  place(std::move(event));
}

// A read of a copy's source, right after the copy, is one of its characters.
bool Reader::readOfCopy(const Event& event) const {
  if (event.op != Op::kRead || run_.events.empty()) {
    return false;
  }
  const Event& previous = run_.events.back();
  return (previous.op == Op::kCopy || previous.op == Op::kAssign) && previous.kind == event.kind &&
         (event.kind == Event::Kind::kString ||
          (previous.other == event.self && previous.self != previous.other));
}

void Reader::alive(std::uint64_t id, std::size_t line) const {
  const auto row = rows_.find(id);
  if (row == rows_.end()) {
    throw Unplaceable(line, name(id) + " was never built");
  }
  if (row->second.end) {
    throw Unplaceable(line, name(id) + " is used after its end");
  }
}

void Reader::place(Event event) {
  if (readOfCopy(event)) {
    ++run_.events.back().reads;
    return;
  }
  const bool builds = event.op == Op::kDefault || event.op == Op::kText || event.op == Op::kCopy ||
                      event.op == Op::kMove;
  if (event.kind == Event::Kind::kString) {
    run_.hasString = true;
  } else if (builds) {
    if (rows_.count(event.self) != 0) {
      throw Unplaceable(event.line, name(event.self) + " is built a second time");
    }
    if (event.op == Op::kCopy || event.op == Op::kMove) {
      alive(event.other, event.line);
    }
    rows_[event.self] = {event.self, run_.events.size(), std::nullopt};
  } else if (event.op == Op::kEnd && rows_.count(event.self) == 0) {
    throw Unplaceable(event.line, name(event.self) + " ends, but no line built it");
  } else {
    alive(event.self, event.line);
    if (fromSource(event.op) || event.op == Op::kSwap) {
      alive(event.other, event.line);
    }
    if (event.op == Op::kEnd) {
      rows_[event.self].end = run_.events.size();
    }
  }
  run_.events.push_back(std::move(event));
}

Run Reader::done() {
  for (const auto& entry : rows_) {
    run_.rows.push_back(entry.second);
  }
  return std::move(run_);
}

}  // namespace

char markOf(Op op) {
  switch (op) {
    case Op::kDefault:
      return 'o';
    case Op::kText:
      return 't';
    case Op::kCopy:
      return 'c';
    case Op::kMove:
      return 'm';
    case Op::kAssign:
      return '=';
    case Op::kMoveAssign:
      return 'M';
    case Op::kIndex:
      return 'i';
    case Op::kRead:
      return 'r';
    case Op::kSwap:
      return 's';
    case Op::kEnd:
      return 'x';
  }
  return '?';
}

const char* meaningOf(Op op) {
  switch (op) {
    case Op::kDefault:
      return "built empty";
    case Op::kText:
      return "built from a text";
    case Op::kCopy:
      return "copy";
    case Op::kMove:
      return "move";
    case Op::kAssign:
      return "copy assignment";
    case Op::kMoveAssign:
      return "move assignment";
    case Op::kIndex:
      return "operator[]";
    case Op::kRead:
      return "operator[] const";
    case Op::kSwap:
      return "swap";
    case Op::kEnd:
      return "end";
  }
  return "";
}

Unplaceable::Unplaceable(std::size_t line, const std::string& why)
    : std::runtime_error("line " + std::to_string(line) + ": " + why), line_(line) {}

Run read(std::istream& in) {
  const std::string all{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  Reader reader;
  std::size_t number = 0;
  for (std::size_t at = 0; at < all.size();) {
    ++number;
    const std::size_t newline = all.find('\n', at);
    if (newline == std::string::npos) {
      throw Unplaceable(number, "the last line is cut short: it has no line end");
    }
    // A line may end in CR LF, as a trace kept on Windows does.
    const std::size_t end = newline > at && all[newline - 1] == '\r' ? newline - 1 : newline;
    reader.line(number, std::string_view(all.data() + at, end - at));
    at = newline + 1;
  }
  return reader.done();
}

namespace {

std::string lineOf(const Event& event, const Set& set) {
  const auto& table = event.kind == Event::Kind::kString ? set.string.data() : set.movable.data();
  const std::size_t size =
      event.kind == Event::Kind::kString ? set.string.size() : set.movable.size();
  const auto* const entry =
      std::find_if(table, table + size, [&](const Words& w) { return w.op == event.op; });
  std::string line(entry == table + size ? std::string_view() : entry->words);
  if (event.kind == Event::Kind::kMovable) {
    line += " #" + std::to_string(event.self);
    if (fromSource(event.op)) {
      line += std::string(set.from) + " #" + std::to_string(event.other);
    } else if (event.op == Op::kSwap) {
      line += " #" + std::to_string(event.other);
    }
  }
  return line;
}

}  // namespace

std::string englishOf(const Event& event) { return lineOf(event, kEnglish); }

std::string utf8Of(const Event& event) { return lineOf(event, kUtf8); }

}  // namespace timeline
