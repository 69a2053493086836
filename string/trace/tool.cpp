// counted-string-trace: the trace lines' words, for the build's scripts that
// need them, so that no script reads the table itself.
//
//   counted-string-trace english IN OUT [--all-english] [--no-iconv]
//     Writes IN, a transcript or any text, into OUT with every Chinese word
//     of the table (in UTF-8) in English, the longest words first, prose and
//     commands too; in a line that ends in " (re)", the words' regular-
//     expression forms as well. The output of a command that ends in
//     `sort | uniq -c` (or `sort FILE | uniq -c`) comes out sorted by its
//     words, as that command sorts the English lines. --all-english: a
//     Chinese character left in OUT (one that no word of the table holds)
//     fails, naming its line. --no-iconv: without the step that reads
//     Chinese lines as UTF-8, which English lines do not need: a command's
//     `| iconv -f "$TRACE_ENCODING" -t UTF-8` goes, and `$ X > raw` followed
//     by `$ iconv -c -f "$TRACE_ENCODING" -t UTF-8 < raw > output` becomes
//     `$ X > output`.
//   counted-string-trace glossary TEMPLATE OUT
//     Writes TEMPLATE into OUT with @LINES@ as a Markdown table of the
//     build's lines beside those of the other language, and @FROM@ as the
//     mark between two strings' numbers in the build's language.
//   counted-string-trace places [--every-line] < TRACE
//     Prints the place that each trace line of TRACE names, one a line, in
//     the order of the trace, as the line names it: FILE:LINE, and where
//     that line is a special member of a class, the statement that called
//     it, FILE:LINE from :N (or from OTHER:N, in another file).
//     --every-line: a line for every line of TRACE, `-` where it names no
//     place (the program's own), so that the two read side by side.
//
// Files are read and written as bytes, so that the program says the same
// under any C runtime. Exits with 0, 1 where it fails (saying why), or 2 for
// a command line it does not take.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "trace_line.hpp"

namespace {

namespace trace = counted::trace;

constexpr const char* kUsage =
    "usage: counted-string-trace english IN OUT [--all-english] [--no-iconv]\n"
    "       counted-string-trace glossary TEMPLATE OUT\n"
    "       counted-string-trace places [--every-line] < TRACE\n";

int fail(const std::string& why) {
  std::fprintf(stderr, "counted-string-trace: %s\n", why.c_str());
  return EXIT_FAILURE;
}

bool readFile(const char* name, std::string& text) {
  std::FILE* const file = std::fopen(name, "rb");
  if (file == nullptr) {
    return false;
  }
  char buffer[1 << 16];
  std::size_t got = 0;
  while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) {
    text.append(buffer, got);
  }
  const bool whole = std::ferror(file) == 0;
  std::fclose(file);
  return whole;
}

bool writeFile(const char* name, const std::string& text) {
  std::FILE* const file = std::fopen(name, "wb");
  if (file == nullptr) {
    return false;
  }
  const bool whole = std::fwrite(text.data(), 1, text.size(), file) == text.size();
  return std::fclose(file) == 0 && whole;
}

std::vector<std::string> linesOf(std::string_view text) {
  std::vector<std::string> lines;
  if (!text.empty() && text.back() == '\n') {
    text.remove_suffix(1);
  }
  if (text.empty()) {
    return lines;
  }
  for (std::size_t at = 0;;) {
    const std::size_t end = text.find('\n', at);
    lines.emplace_back(text.substr(at, end == std::string_view::npos ? end : end - at));
    if (end == std::string_view::npos) {
      return lines;
    }
    at = end + 1;
  }
}

void replaceAll(std::string& text, std::string_view from, std::string_view to) {
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at)) {
    text.replace(at, from.size(), to);
    at += to.size();
  }
}

// `text` as a regular expression matches it: its marks escaped.
std::string regexForm(std::string_view text) {
  std::string out;
  for (const char c : text) {
    if (std::strchr("[].*+?()|^$\\", c) != nullptr) {
      out += '\\';
    }
    out += c;
  }
  return out;
}

// A word of the table: its Chinese (UTF-8) and English forms.
struct Pair {
  std::string_view chinese;
  std::string_view english;
};

// Every word of the table, longest Chinese first, so that no shorter word
// is found inside a longer.
std::vector<Pair> pairsLongestFirst() {
  std::vector<Pair> pairs;
  pairs.reserve(trace::kOps.size() + 1);
  std::transform(trace::kOps.begin(), trace::kOps.end(), std::back_inserter(pairs),
                 [](trace::Op op) {
                   return Pair{trace::wordsOf(op, trace::Words::kUtf8),
                               trace::wordsOf(op, trace::Words::kEnglish)};
                 });
  // The arrow between two numbers, without the spaces and "#" around it.
  const auto arrow = [](trace::Words words) {
    const std::string_view from = trace::fromOf(words);
    return from.substr(1, from.size() - 1 - trace::kNumber.size());
  };
  pairs.push_back({arrow(trace::Words::kUtf8), arrow(trace::Words::kEnglish)});
  std::stable_sort(pairs.begin(), pairs.end(), [](const Pair& a, const Pair& b) {
    return a.chinese.size() > b.chinese.size();
  });
  return pairs;
}

std::string inEnglish(std::string line, const std::vector<Pair>& pairs) {
  const bool pattern = line.size() >= 5 && line.compare(line.size() - 5, 5, " (re)") == 0;
  for (const Pair& pair : pairs) {
    if (pattern) {
      replaceAll(line, regexForm(pair.chinese), regexForm(pair.english));
    }
    replaceAll(line, pair.chinese, pair.english);
  }
  return line;
}

// A command that ends in `sort | uniq -c`, or `sort FILE | uniq -c`.
bool countsLines(std::string_view line) {
  constexpr std::string_view kEnd = "| uniq -c";
  if (!(line.substr(0, 4) == "  $ " || line.substr(0, 4) == "  > ") || line.size() < kEnd.size() ||
      line.substr(line.size() - kEnd.size()) != kEnd) {
    return false;
  }
  const std::string_view before = line.substr(0, line.size() - kEnd.size());
  const std::size_t pipe = before.rfind('|');
  return before.substr(pipe == std::string_view::npos ? 0 : pipe + 1).find("sort") !=
         std::string_view::npos;
}

// The words of a line that `uniq -c` wrote: without its count.
std::string countedWords(const std::string& line) {
  const std::size_t digits = line.find_first_not_of(' ');
  const std::size_t space = line.find_first_not_of("0123456789", digits);
  if (digits == 0 || digits == std::string::npos || space == digits || space == std::string::npos ||
      line[space] != ' ') {
    return line;
  }
  return line.substr(space + 1);
}

// `lines` without the steps that read Chinese lines as UTF-8 (--no-iconv).
std::vector<std::string> withoutIconv(const std::vector<std::string>& lines) {
  constexpr std::string_view kPipe = " | iconv -f \"$TRACE_ENCODING\" -t UTF-8";
  constexpr std::string_view kKept = "  $ iconv -c -f \"$TRACE_ENCODING\" -t UTF-8 < raw > output";
  constexpr std::string_view kRaw = " > raw";
  std::vector<std::string> out;
  for (std::size_t k = 0; k < lines.size(); ++k) {
    std::string line = lines[k];
    if (line.size() > kPipe.size() &&
        line.compare(line.size() - kPipe.size(), kPipe.size(), kPipe) == 0) {
      line.resize(line.size() - kPipe.size());
    } else if (k + 1 < lines.size() && lines[k + 1] == kKept && line.size() > kRaw.size() &&
               line.compare(line.size() - kRaw.size(), kRaw.size(), kRaw) == 0) {
      line.replace(line.size() - kRaw.size(), kRaw.size(), " > output");
      ++k;
    }
    out.push_back(std::move(line));
  }
  return out;
}

int renderEnglish(const char* in, const char* out, bool allEnglish, bool noIconv) {
  std::string text;
  if (!readFile(in, text)) {
    return fail(std::string("cannot read ") + in + ": " + std::strerror(errno));
  }
  const std::vector<Pair> pairs = pairsLongestFirst();
  std::string rendered;
  std::vector<std::pair<std::string, std::string>> counts;  // by its words, a counted line
  bool inCounts = false;
  const auto sortedCounts = [&] {
    std::sort(counts.begin(), counts.end());
    for (const auto& counted : counts) {
      rendered += counted.second + '\n';
    }
    counts.clear();
  };
  for (const std::string& line : noIconv ? withoutIconv(linesOf(text)) : linesOf(text)) {
    const std::string rendering = inEnglish(line, pairs);
    const bool output = rendering.compare(0, 2, "  ") == 0 &&
                        rendering.compare(0, 4, "  $ ") != 0 &&
                        rendering.compare(0, 4, "  > ") != 0;
    if (inCounts && output) {
      counts.emplace_back(countedWords(rendering), rendering);
      continue;
    }
    if (inCounts) {
      sortedCounts();
    }
    inCounts = countsLines(rendering);
    rendered += rendering + '\n';
  }
  if (inCounts) {
    sortedCounts();
  }
  if (allEnglish) {
    // The first byte of each CJK ideograph in UTF-8.
    const std::size_t at = rendered.find_first_of("\xE4\xE5\xE6\xE7\xE8\xE9");
    if (at != std::string::npos) {
      const auto line =
          std::count(rendered.begin(), rendered.begin() + static_cast<std::ptrdiff_t>(at), '\n') +
          1;
      return fail(std::string(in) + ":" + std::to_string(line) +
                  ": a Chinese character is left in its English rendering: write it as a word of "
                  "the trace lines, or in English");
    }
  }
  if (!writeFile(out, rendered)) {
    return fail(std::string("cannot write ") + out + ": " + std::strerror(errno));
  }
  return EXIT_SUCCESS;
}

int writeGlossary(const char* templateFile, const char* out) {
  std::string text;
  if (!readFile(templateFile, text)) {
    return fail(std::string("cannot read ") + templateFile + ": " + std::strerror(errno));
  }
  const bool inEnglishBuild = trace::kBuildWords == trace::Words::kEnglish;
  const trace::Words first = inEnglishBuild ? trace::Words::kEnglish : trace::Words::kUtf8;
  const trace::Words second = inEnglishBuild ? trace::Words::kUtf8 : trace::Words::kEnglish;
  std::string lines = std::string("| Line | The ") + (inEnglishBuild ? "Chinese" : "English") +
                      " build's line |\n|---|---|\n";
  // String's lines first, then MovableString's own words.
  for (const trace::Op op :
       {trace::Op::kDefault, trace::Op::kText, trace::Op::kCopy, trace::Op::kIndex,
        trace::Op::kRead, trace::Op::kAssign, trace::Op::kMove, trace::Op::kMoveAssign,
        trace::Op::kEnd, trace::Op::kSwap}) {
    lines += "| " + std::string(trace::wordsOf(op, first)) + " | " +
             std::string(trace::wordsOf(op, second)) + " |\n";
  }
  const auto arrow = [](trace::Words words) {
    const std::string_view from = trace::fromOf(words);
    return std::string(from.substr(1, from.size() - 1 - trace::kNumber.size()));
  };
  lines += "| " + arrow(first) + " | " + arrow(second) + " |\n";
  replaceAll(text, "@LINES@", lines);
  replaceAll(text, "@FROM@", arrow(first));
  if (!writeFile(out, text)) {
    return fail(std::string("cannot write ") + out + ": " + std::strerror(errno));
  }
  return EXIT_SUCCESS;
}

int printPlaces(bool everyLine) {
  for (std::string line; std::getline(std::cin, line);) {
    const trace::Heard heard = trace::hear(line);
    if (heard.said && heard.said->place) {
      std::cout << trace::placeText(*heard.said->place) << '\n';
    } else if (everyLine) {
      std::cout << "-\n";
    }
  }
  return std::cout.flush() ? EXIT_SUCCESS : fail("cannot write standard output");
}

}  // namespace

int main(int argc, char** argv) {
  const std::string_view mode = argc > 1 ? argv[1] : "";
  if (mode == "english" && argc >= 4) {
    bool allEnglish = false;
    bool noIconv = false;
    bool known = true;
    for (int k = 4; k < argc; ++k) {
      const std::string_view flag = argv[k];
      allEnglish = allEnglish || flag == "--all-english";
      noIconv = noIconv || flag == "--no-iconv";
      known = known && (flag == "--all-english" || flag == "--no-iconv");
    }
    if (known) {
      return renderEnglish(argv[2], argv[3], allEnglish, noIconv);
    }
  }
  if (mode == "glossary" && argc == 4) {
    return writeGlossary(argv[2], argv[3]);
  }
  if (mode == "places" &&
      (argc == 2 || (argc == 3 && std::string_view(argv[2]) == "--every-line"))) {
    return printPlaces(argc == 3);
  }
  std::fputs(kUsage, stderr);
  return 2;
}
