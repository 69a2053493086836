#include "drawing.hpp"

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

}  // namespace timeline
