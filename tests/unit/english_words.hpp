#ifndef COUNTED_STRING_TESTS_ENGLISH_WORDS_HPP
#define COUNTED_STRING_TESTS_ENGLISH_WORDS_HPP

// The English build's words, as the unit tests' own copy of them spells them
// (trace_texts_english.txt), for the timeline's tests, which read and say
// every build's words: "text" gives "text constructor".
#include <fstream>
#include <map>
#include <string>

namespace counted_test {

inline std::string english(const std::string& name) {
  static const std::map<std::string, std::string> words = [] {
    std::map<std::string, std::string> read;
    std::ifstream file(COUNTED_STRING_ENGLISH_TEXTS);
    std::string line;
    while (std::getline(file, line)) {
      const std::size_t space = line.find(' ');
      read[line.substr(0, space)] = line.substr(space + 1);
    }
    return read;
  }();
  return words.at(name);
}

}  // namespace counted_test

#endif  // COUNTED_STRING_TESTS_ENGLISH_WORDS_HPP
