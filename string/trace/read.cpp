// Hearing a trace line in any set's words, and saying it again in another's.
#include <array>
#include <charconv>
#include <system_error>
#include <utility>

#include "trace_line.hpp"

namespace counted::trace {
namespace {

bool endsWith(std::string_view text, std::string_view end) {
  return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

// Why a line that ends in a trace line cannot be read.
constexpr std::string_view kNumberTooLarge = "its number is larger than any string's";
constexpr std::string_view kLineTooLarge =
    "the line of code it names has a number larger than any line's";

// `set`'s mark between two numbers without its " #": " ←" or " <-".
std::string_view fromWithoutNumber(const WordSet& set) {
  return set.from.substr(0, set.from.size() - kNumber.size());
}

// Takes a " #<number>" off the end of `text`, if it ends so; one that does
// not fit in 64 bits sets `tooLarge`.
std::optional<std::uint64_t> takeNumber(std::string_view& text, bool& tooLarge) {
  std::size_t digits = 0;
  while (digits < text.size() && text[text.size() - 1 - digits] >= '0' &&
         text[text.size() - 1 - digits] <= '9') {
    ++digits;
  }
  if (digits == 0 || !endsWith(text.substr(0, text.size() - digits), kNumber)) {
    return std::nullopt;
  }
  std::uint64_t number = 0;
  const char* const first = text.data() + text.size() - digits;
  if (std::from_chars(first, first + digits, number).ec != std::errc()) {
    tooLarge = true;
  }
  text.remove_suffix(digits + kNumber.size());
  return number;
}

// The operation whose words in `set` end `text`, the longest that does
// among those `allowed`, taken off it.
std::optional<Op> takeWords(std::string_view& text, const WordSet& set, bool (*allowed)(Op)) {
  std::optional<Op> best;
  std::size_t bestSize = 0;
  for (const Op op : kOps) {
    const std::string_view words = wordsOf(op, set.words);
    if (allowed(op) && endsWith(text, words) && (!best || words.size() > bestSize)) {
      best = op;
      bestSize = words.size();
    }
  }
  if (best) {
    text.remove_suffix(bestSize);
  }
  return best;
}

bool isSwap(Op op) { return op == Op::kSwap; }
bool ofOneString(Op op) { return !fromSource(op) && op != Op::kSwap; }
bool fromAnother(Op op) { return fromSource(op); }
bool stringOp(Op op) { return ofString(op); }

// A MovableString's line in `set`'s words, the program's text before it
// left in `line`: words #n, words #n ← #m, or swap's words #a #b.
std::optional<Said> movableLine(std::string_view& line, const WordSet& set, bool& tooLarge) {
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
  const std::string_view from = fromWithoutNumber(set);
  if (endsWith(rest, from)) {
    rest.remove_suffix(from.size());
    const auto self = takeNumber(rest, large);
    op = self ? takeWords(rest, set, fromAnother) : std::nullopt;
    said.self = self.value_or(0);
    said.other = *last;
  } else if (const auto first = takeNumber(rest, large)) {
    op = takeWords(rest, set, isSwap);
    said.self = *first;
    said.other = *last;
  } else {
    op = takeWords(rest, set, ofOneString);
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

// Hears `line`, which names no place.
Heard hearWords(std::string_view line) {
  for (const WordSet& set : kWordSets) {
    std::string_view rest = line;
    bool tooLarge = false;
    if (auto said = movableLine(rest, set, tooLarge)) {
      return {rest, said, tooLarge ? kNumberTooLarge : std::string_view()};
    }
    if (const auto op = takeWords(rest, set, stringOp)) {
      Said said;
      said.words = set.words;
      said.op = *op;
      return {rest, said};
    }
  }
  return {line, std::nullopt};
}

// FILE:LINE, LINE a whole number above 0; FILE may be empty where
// `fileMayBeEmpty`. A LINE too large for any line's number sets `tooLarge`
// (and is 0).
std::optional<SourceLine> fileAndLine(std::string_view text, bool fileMayBeEmpty, bool& tooLarge) {
  const std::size_t colon = text.rfind(':');
  if (colon == std::string_view::npos || (colon == 0 && !fileMayBeEmpty)) {
    return std::nullopt;
  }
  const std::string_view digits = text.substr(colon + 1);
  std::size_t number = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
  if (digits.empty() || end != digits.data() + digits.size() ||
      (number == 0 && error == std::errc())) {
    return std::nullopt;
  }
  tooLarge = tooLarge || error != std::errc();
  return SourceLine{std::string(text.substr(0, colon)), number};
}

// The place that `where`, the text after " @ ", names: FILE:LINE, or
// FILE:LINE from :N (or from OTHER:N). A file's name may hold " from "
// itself: the text is read as a statement's only where both its parts are
// places. A line's number too large for any line's sets `tooLarge`.
std::optional<Place> placeOf(std::string_view where, bool& tooLarge) {
  const std::size_t from = where.rfind(kFrom);
  if (from != std::string_view::npos) {
    bool large = false;
    const auto member = fileAndLine(where.substr(0, from), false, large);
    auto statement = fileAndLine(where.substr(from + kFrom.size()), true, large);
    if (member && statement) {
      if (statement->file.empty()) {
        statement->file = member->file;
      }
      tooLarge = large;
      return Place{member->file, member->line, std::move(statement)};
    }
  }
  if (const auto plain = fileAndLine(where, false, tooLarge)) {
    return Place{plain->file, plain->line, std::nullopt};
  }
  return std::nullopt;
}

}  // namespace

Heard hear(std::string_view line) {
  // " @ FILE:LINE" ends a trace line that names its place; on any other line
  // it is the program's own text. A place numbered beyond any line refuses
  // the trace line.
  const std::size_t at = line.rfind(kAt);
  if (at != std::string_view::npos) {
    bool tooLarge = false;
    if (auto place = placeOf(line.substr(at + kAt.size()), tooLarge)) {
      Heard heard = hearWords(line.substr(0, at));
      if (heard.said) {
        if (!tooLarge) {
          heard.said->place = std::move(place);
        } else if (heard.refused.empty()) {
          heard.refused = kLineTooLarge;
        }
        return heard;
      }
    }
  }
  return hearWords(line);
}

std::string say(const Said& said, Words words) {
  std::string line(wordsOf(said.op, words));
  if (said.movable) {
    line += std::string(kNumber) + std::to_string(said.self);
    if (fromSource(said.op)) {
      line += std::string(fromOf(words)) + std::to_string(said.other);
    } else if (said.op == Op::kSwap) {
      line += std::string(kNumber) + std::to_string(said.other);
    }
  }
  if (said.place) {
    line += std::string(kAt) + placeText(*said.place);
  }
  return line;
}

}  // namespace counted::trace
