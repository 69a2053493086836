/*
 * Works out from a run what a picture of it is laid out from: counts of operations by statement, a
 * legend of the marks, lanes for the strings' lifetimes and a label for a row. The functions that
 * take a Run only read it, and they refer to a row by its position in run.rows, so lanes and
 * indexes hold only while that order stands. Labels take their code from Sources, which reads a
 * named file when first asked for it and keeps its lines for later places.
 */
#include "drawing.hpp"

#include <algorithm>
#include <fstream>
#include <functional>
#include <queue>

#include "picture.hpp"
#include "text.hpp"

namespace timeline {

// Entry 0 holds what comes before the first statement and each Statement opens the next, so 3
// statements give 4 entries, even where some stay empty.
std::vector<std::map<Op, std::size_t>> stringCounts(const Run& run) {
  std::vector<std::map<Op, std::size_t>> counts(1);
  for (const Event& event : run.events) {
    if (std::holds_alternative<Statement>(event.what)) {
      counts.emplace_back();
    } else if (const auto* string = std::get_if<StringOp>(&event.what)) {
      ++counts.back()[string->op];
      // Without this check, operator[] would add a kRead entry of 0, which countsText would print.
      if (string->reads != 0) {
        counts.back()[Op::kRead] += string->reads;
      }
    }
  }
  return counts;
}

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

std::vector<std::string> legendLines(std::size_t width) {
  std::vector<std::string> lines;
  std::string line = "marks:";
  for (const Op op : kOps) {
    const std::string item = std::string(" ") + markOf(op) + " " + meaningOf(op) + ",";
    // An item too wide for `width` even on a fresh line is still added, and that line runs over.
    if (widthOf(line + item) > width) {
      lines.push_back(line);
      line = "      ";
    }
    line += item;
  }
  line.pop_back();  // the last comma
  lines.push_back(line);
  return lines;
}

std::map<std::uint64_t, std::size_t> rowIndex(const Run& run) {
  std::map<std::uint64_t, std::size_t> index;
  for (std::size_t i = 0; i < run.rows.size(); ++i) {
    index[run.rows[i].id] = i;
  }
  return index;
}

std::string readsOf(const FromSource& copy) {
  return std::to_string(copy.reads) + (copy.readsCut ? "+" : "");
}

std::size_t laneWidthOf(const Run& run) {
  std::size_t lane = 4;  // or 2 more than the widest name
  for (const Row& row : run.rows) {
    lane = std::max(lane, std::to_string(row.id).size() + 2);
  }
  return lane;
}

// Rows alive at the same event get different lanes, and `count` ends as the number of lanes used.
// A row without an end never gives its lane back.
std::vector<std::size_t> lanesOf(const Run& run, std::size_t& count) {
  // The rows that start and end at each event.
  std::vector<std::vector<std::size_t>> starting(run.events.size() + 1);
  // The extra slot takes a start or end equal to events.size(); a larger one would index out of
  // bounds.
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
    // Starts go before ends, so a lane freed at an event is reused from the next one at the
    // earliest. Rows living over events 0-2, 1-3, 2-4 and 3-5 get lanes 0, 1, 2 and 0, with
    // `count` 3.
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

std::string Sources::textOf(const Place& place) const {
  if (!given_) {
    return "";
  }
  auto found = files_.find(place.file);
  if (found == files_.end()) {
    std::vector<std::string> lines;
    const bool absolute = !place.file.empty() && place.file[0] == '/';
    std::ifstream file(absolute || folder_.empty() ? place.file : folder_ + "/" + place.file,
                       std::ios::binary);
    for (std::string line; std::getline(file, line);) {
      lines.push_back(line);
    }
    // A file that cannot be opened is kept as having no lines, so it is not tried again.
    found = files_.emplace(place.file, std::move(lines)).first;
  }
  if (place.line == 0 || place.line > found->second.size()) {
    return "";
  }
  const std::string& line = found->second[place.line - 1];
  // Binary reading keeps the \r of a CRLF line end, so it is trimmed here with the indentation.
  const std::size_t first = line.find_first_not_of(" \t\r");
  const std::size_t last = line.find_last_not_of(" \t\r");
  return first == std::string::npos ? "" : line.substr(first, last - first + 1);
}

namespace {

// A line of code as a label shows it: without a comment at its end, without
// the library's namespace, its spaces run together.
std::string shortened(std::string text) {
  const std::size_t comment = text.find("//");
  if (comment != std::string::npos) {
    text.erase(comment);
  }
  // The search resumes at `at` itself, since the erase moves the following text there.
  for (std::size_t at = text.find("counted::"); at != std::string::npos;
       at = text.find("counted::", at)) {
    text.erase(at, 9);
  }
  std::string out;
  for (const char c : text) {
    if (!(c == ' ' && (out.empty() || out.back() == ' '))) {
      out += c;
    }
  }
  while (!out.empty() && out.back() == ' ') {
    out.pop_back();
  }
  return out;
}

}  // namespace

// Gives `#3  12: String a;` where the code is found, `#3  a.cpp:12` where no text is left to show,
// and `#3` alone without a place.
std::string rowLabel(const Row& row, const Sources& sources) {
  std::string label = "#" + std::to_string(row.id);
  if (row.built) {
    const std::string text = shortened(sources.textOf(*row.built));
    const std::size_t slash = row.built->file.rfind('/');
    label +=
        "  " + (text.empty() ? row.built->file.substr(slash == std::string::npos ? 0 : slash + 1) +
                                   ":" + std::to_string(row.built->line)
                             : std::to_string(row.built->line) + ": " + text);
  }
  return label;
}

}  // namespace timeline
