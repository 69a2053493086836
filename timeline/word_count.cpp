// counted-string-word-count: the words of a text file, counted, and the
// most frequent of them printed, most first, with counted::MovableString
// for each word: in a std::vector as it reads them, as the keys of a
// std::map as it counts them, and in a vector again, sorted, as it ranks
// them. A real program for counted-string-profile to profile:
//
//   COUNTED_STRING_SOURCE_LINES=1 counted-string-word-count FILE [--copy]
//
// prints its trace and, after it, the ten most frequent words. --copy makes
// one copy more of each word as it counts them, the copy a careless loop
// makes, for a profile's --diff to find.
#include <counted/movable_string.hpp>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// Orders strings by their text, as a map's keys; reads no character
// through operator[], so it writes no trace line.
struct ByText {
  bool operator()(const counted::MovableString& a, const counted::MovableString& b) const {
    return std::strcmp(a.getText(), b.getText()) < 0;
  }
};

using Counts = std::map<counted::MovableString, int, ByText>;

// A word and how often it came.
struct Ranked {
  int count = 0;
  counted::MovableString word;
};

// The words of `text`: its runs of letters, in lower case.
std::vector<counted::MovableString> wordsOf(std::string_view text) {
  std::vector<counted::MovableString> words;
  std::string word;
  for (std::size_t i = 0; i <= text.size(); ++i) {
    const auto c = static_cast<unsigned char>(i < text.size() ? text[i] : ' ');
    if (std::isalpha(c) != 0) {
      word += static_cast<char>(std::tolower(c));
    } else if (!word.empty()) {
      // A temporary built, then moved into the vector, as a reader writes it.
      words.push_back(counted::MovableString(word.c_str()));  // NOLINT(modernize-use-emplace)
      word.clear();
    }
  }
  return words;
}

// Each word of `words` counted; with `copyEach`, a copy of each is made
// first, and ends unused.
Counts countsOf(const std::vector<counted::MovableString>& words, bool copyEach) {
  Counts counts;
  for (const counted::MovableString& word : words) {
    ++counts[word];
    if (copyEach) {
      const counted::MovableString copy(word);
      static_cast<void>(copy.getLength());
    }
  }
  return counts;
}

// The words of `counts`, taken out of it, most frequent first, and in the
// order of their text where two came as often.
std::vector<Ranked> rankedOf(Counts& counts) {
  std::vector<Ranked> ranked;
  ranked.reserve(counts.size());
  const auto first = [&] {
    return counts.empty() ? Counts::node_type() : counts.extract(counts.begin());
  };
  for (Counts::node_type node = first(); !node.empty(); node = first()) {
    ranked.push_back(Ranked{node.mapped(), std::move(node.key())});
  }
  std::sort(ranked.begin(), ranked.end(), [](const Ranked& a, const Ranked& b) {
    return a.count != b.count ? a.count > b.count
                              : std::strcmp(a.word.getText(), b.word.getText()) < 0;
  });
  return ranked;
}

bool readFile(const char* name, std::string& text) {
  std::FILE* const file = std::fopen(name, "rb");
  if (file == nullptr) {
    return false;
  }
  char buffer[4096];
  std::size_t got = 0;
  while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) {
    text.append(buffer, got);
  }
  const bool whole = std::ferror(file) == 0;
  std::fclose(file);
  return whole;
}

}  // namespace

int main(int argc, char** argv) {
  const bool copyEach = argc == 3 && std::string_view(argv[2]) == "--copy";
  if (argc < 2 || argc > 3 || (argc == 3 && !copyEach)) {
    std::cerr << "usage: counted-string-word-count FILE [--copy]\n";
    return 2;
  }
  std::string text;
  if (!readFile(argv[1], text)) {
    std::cerr << "counted-string-word-count: cannot read " << argv[1] << '\n';
    return 1;
  }
  const std::vector<counted::MovableString> words = wordsOf(text);
  Counts counts = countsOf(words, copyEach);
  const std::vector<Ranked> ranked = rankedOf(counts);
  std::cout << words.size() << " words, " << ranked.size() << " of them different\n";
  for (std::size_t k = 0; k < ranked.size() && k < 10; ++k) {
    std::cout << ranked[k].count << ' ' << ranked[k].word.getText() << '\n';
  }
  return EXIT_SUCCESS;
}
