#include "words.hpp"

#include <array>
#include <charconv>
#include <system_error>

#include "trace_texts.hpp"

namespace timeline {
namespace {

namespace trace = counted::trace;

// The words of one operation's line in one set.
struct Entry {
  Op op;
  std::string_view words;
};

// One set: String's lines (words only) and MovableString's (words, then the
// numbers), and the mark between a number and its source's.
struct Set {
  Words words;
  std::array<Entry, 6> string;
  std::array<Entry, 10> movable;
  std::string_view from;  // " ←" or " <-": kFrom without its " #"
};

// One set, read from the namespace of counted::trace that holds it.
#define COUNTED_STRING_SET_OF(name, texts)                                  \
  Set {                                                                     \
    name,                                                                   \
        {{{Op::kDefault, trace::wordsOf(texts::kDefaultConstructor)},       \
          {Op::kText, trace::wordsOf(texts::kTextConstructor)},             \
          {Op::kCopy, trace::wordsOf(texts::kCopyConstructor)},             \
          {Op::kIndex, trace::wordsOf(texts::kIndex)},                      \
          {Op::kRead, trace::wordsOf(texts::kConstIndex)},                  \
          {Op::kAssign, trace::wordsOf(texts::kAssign)}}},                  \
        {{{Op::kDefault, trace::wordsOf(texts::kDefaultConstructor)},       \
          {Op::kText, trace::wordsOf(texts::kTextConstructor)},             \
          {Op::kCopy, trace::wordsOf(texts::kCopyConstructor)},             \
          {Op::kMove, texts::kMoveConstructor},                             \
          {Op::kAssign, trace::wordsOf(texts::kAssign)},                    \
          {Op::kMoveAssign, texts::kMoveAssign},                            \
          {Op::kIndex, trace::wordsOf(texts::kIndex)},                      \
          {Op::kRead, trace::wordsOf(texts::kConstIndex)},                  \
          {Op::kSwap, texts::kSwap},                                        \
          {Op::kEnd, texts::kDestructor}}},                                 \
        texts::kFrom.substr(0, texts::kFrom.size() - trace::kNumber.size()) \
  }

constexpr std::array<Set, 3> kSets = {COUNTED_STRING_SET_OF(Words::kGbk, trace::gbk),
                                      COUNTED_STRING_SET_OF(Words::kUtf8, trace::utf8),
                                      COUNTED_STRING_SET_OF(Words::kEnglish, trace::english)};
#undef COUNTED_STRING_SET_OF

const Set& setOf(Words words) { return kSets[static_cast<std::size_t>(words)]; }

bool endsWith(std::string_view text, std::string_view end) {
  return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

// Takes a " #<number>" off the end of `text`, if it ends so; one that does
// not fit in 64 bits sets `tooLarge`.
std::optional<std::uint64_t> takeNumber(std::string_view& text, bool& tooLarge) {
  std::size_t digits = 0;
  while (digits < text.size() && text[text.size() - 1 - digits] >= '0' &&
         text[text.size() - 1 - digits] <= '9') {
    ++digits;
  }
  if (digits == 0 || !endsWith(text.substr(0, text.size() - digits), trace::kNumber)) {
    return std::nullopt;
  }
  std::uint64_t number = 0;
  const char* const first = text.data() + text.size() - digits;
  if (std::from_chars(first, first + digits, number).ec != std::errc()) {
    tooLarge = true;
  }
  text.remove_suffix(digits + trace::kNumber.size());
  return number;
}

// The operation whose words end `text`, the longest that does among those
// `allowed`, taken off it.
template <std::size_t n>
std::optional<Op> takeWords(std::string_view& text, const std::array<Entry, n>& table,
                            bool (*allowed)(Op)) {
  const Entry* best = nullptr;
  for (const Entry& entry : table) {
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

bool isSwap(Op op) { return op == Op::kSwap; }
bool ofOneString(Op op) { return !fromSource(op) && op != Op::kSwap; }
bool anyOp(Op /*op*/) { return true; }

// A MovableString's line in `set`'s words, the program's text before it
// left in `line`: words #n, words #n ← #m, or swap's words #a #b.
std::optional<Said> movableLine(std::string_view& line, const Set& set, bool& tooLarge) {
  std::string_view rest = line;
  bool large = false;
  const auto last = takeNumber(rest, large);
  if (!last) {
    return std::nullopt;
  }
  Said said;
  said.words = set.words;
  said.movable = true;
  std::optional<Op> op;
  if (endsWith(rest, set.from)) {
    rest.remove_suffix(set.from.size());
    const auto self = takeNumber(rest, large);
    op = self ? takeWords(rest, set.movable, fromSource) : std::nullopt;
    said.self = self.value_or(0);
    said.other = *last;
  } else if (const auto first = takeNumber(rest, large)) {
    op = takeWords(rest, set.movable, isSwap);
    said.self = *first;
    said.other = *last;
  } else {
    op = takeWords(rest, set.movable, ofOneString);
    said.self = *last;
  }
  if (!op) {
    return std::nullopt;
  }
  said.op = *op;
  tooLarge = large;
  line = rest;
  return said;
}

const Entry& entryOf(const Said& said, const Set& set) {
  const Entry* const first = said.movable ? set.movable.data() : set.string.data();
  const std::size_t size = said.movable ? set.movable.size() : set.string.size();
  for (const Entry* entry = first; entry != first + size; ++entry) {
    if (entry->op == said.op) {
      return *entry;
    }
  }
  return *first;  // every op of a line heard is in its table
}

}  // namespace

namespace {

// Hears `line`, which names no place.
Heard hearWords(std::string_view line) {
  for (const Set& set : kSets) {
    std::string_view rest = line;
    bool tooLarge = false;
    if (auto said = movableLine(rest, set, tooLarge)) {
      return {rest, said, tooLarge};
    }
    if (const auto op = takeWords(rest, set.string, anyOp)) {
      Said said;
      said.words = set.words;
      said.op = *op;
      return {rest, said};
    }
  }
  return {line, std::nullopt};
}

}  // namespace

Heard hear(std::string_view line) {
  // " @ FILE:LINE" ends a trace line that names its place; on any other line
  // it is the program's own text.
  const std::size_t at = line.rfind(" @ ");
  if (at != std::string_view::npos) {
    const std::string_view where = line.substr(at + 3);
    const std::size_t colon = where.rfind(':');
    const std::string_view digits =
        colon == std::string_view::npos ? std::string_view() : where.substr(colon + 1);
    std::size_t number = 0;
    if (colon != std::string_view::npos && colon > 0 && !digits.empty() &&
        std::from_chars(digits.data(), digits.data() + digits.size(), number).ptr ==
            digits.data() + digits.size() &&
        number > 0) {
      Heard heard = hearWords(line.substr(0, at));
      if (heard.said) {
        heard.said->place = Place{std::string(where.substr(0, colon)), number};
        return heard;
      }
    }
  }
  return hearWords(line);
}

std::string say(const Said& said, Words words) {
  const Set& set = setOf(words);
  std::string line(entryOf(said, set).words);
  if (said.movable) {
    line += std::string(trace::kNumber) + std::to_string(said.self);
    if (fromSource(said.op)) {
      line += std::string(set.from) + std::string(trace::kNumber) + std::to_string(said.other);
    } else if (said.op == Op::kSwap) {
      line += std::string(trace::kNumber) + std::to_string(said.other);
    }
  }
  if (said.place) {
    line += " @ " + said.place->file + ":" + std::to_string(said.place->line);
  }
  return line;
}

}  // namespace timeline
