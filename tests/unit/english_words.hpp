#ifndef COUNTED_STRING_TESTS_ENGLISH_WORDS_HPP
#define COUNTED_STRING_TESTS_ENGLISH_WORDS_HPP

// The English build's words, for the timeline's tests, which read and say
// every build's words: "text" gives "text constructor", "from" the arrow
// between two numbers, "<-".
#include <map>
#include <string>

#include "trace_line.hpp"

namespace counted_test {

inline std::string english(const std::string& name) {
  using counted::trace::Op;
  using counted::trace::Words;
  if (name == "from") {
    const std::string_view from = counted::trace::fromOf(Words::kEnglish);  // " <- #"
    return std::string(from.substr(1, from.size() - 3));
  }
  static const std::map<std::string, Op> ops = {{"text", Op::kText},
                                                {"copy", Op::kCopy},
                                                {"const-index", Op::kRead},
                                                {"assign", Op::kAssign},
                                                {"move-assign", Op::kMoveAssign},
                                                {"destructor", Op::kEnd},
                                                {"swap", Op::kSwap}};
  return std::string(counted::trace::wordsOf(ops.at(name), Words::kEnglish));
}

}  // namespace counted_test

#endif  // COUNTED_STRING_TESTS_ENGLISH_WORDS_HPP
