#include "drawing.hpp"

#include <fstream>

#include "picture.hpp"

namespace timeline {

std::vector<std::map<Op, std::size_t>> stringCounts(const Run& run) {
  std::vector<std::map<Op, std::size_t>> counts(1);
  for (const Event& event : run.events) {
    if (std::holds_alternative<Statement>(event.what)) {
      counts.emplace_back();
    } else if (const auto* string = std::get_if<StringOp>(&event.what)) {
      ++counts.back()[string->op];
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

std::string legend() {
  std::string out;
  for (const Op op : kOps) {
    out += (out.empty() ? "" : ", ") + std::string(1, markOf(op)) + " " + meaningOf(op);
  }
  return out;
}

std::map<std::uint64_t, std::size_t> rowIndex(const Run& run) {
  std::map<std::uint64_t, std::size_t> index;
  for (std::size_t i = 0; i < run.rows.size(); ++i) {
    index[run.rows[i].id] = i;
  }
  return index;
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
    found = files_.emplace(place.file, std::move(lines)).first;
  }
  if (place.line == 0 || place.line > found->second.size()) {
    return "";
  }
  const std::string& line = found->second[place.line - 1];
  const std::size_t first = line.find_first_not_of(" \t\r");
  const std::size_t last = line.find_last_not_of(" \t\r");
  return first == std::string::npos ? "" : line.substr(first, last - first + 1);
}

std::string rowLabel(const Row& row, const Sources& sources) {
  std::string label = "#" + std::to_string(row.id);
  if (row.built) {
    const std::string text = sources.textOf(*row.built);
    const std::size_t slash = row.built->file.rfind('/');
    label +=
        "  " + (text.empty() ? row.built->file.substr(slash == std::string::npos ? 0 : slash + 1) +
                                   ":" + std::to_string(row.built->line)
                             : std::to_string(row.built->line) + ": " + text);
  }
  return label;
}

}  // namespace timeline
