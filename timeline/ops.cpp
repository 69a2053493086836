/*
 * Turns operations into the letters and words that pictures print. Both text builders walk kOps,
 * so its order, not the map's, sets the order of counts and legend, and an operation missing from
 * it appears in neither.
 */
#include "ops.hpp"

#include "text.hpp"

namespace timeline {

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
  // Reached only by a value outside the cases above; with no default, compilers can warn when a
  // new Op lacks a case.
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

std::string countsText(const std::map<Op, std::size_t>& counts) {
  std::string out;
  for (const Op op : kOps) {
    const auto found = counts.find(op);
    // An absent operation is skipped, but a stored zero would print; 11 reads give "r11".
    if (found != counts.end()) {
      out += (out.empty() ? "" : " ") + std::string(1, markOf(op)) + std::to_string(found->second);
    }
  }
  return out;
}

std::vector<std::string> legendLines(std::size_t columns) {
  std::vector<std::string> lines;
  std::string line = "marks:";
  for (const Op op : kOps) {
    const std::string item = std::string(" ") + markOf(op) + " " + meaningOf(op) + ",";
    // The width includes the item's comma. Items are never split, so one too wide alone still
    // overruns.
    if (columnsOf(line + item) > columns) {
      lines.push_back(line);
      // Six spaces match "marks:", keeping items aligned.
      line = "      ";
    }
    line += item;
  }
  line.pop_back();  // the last comma
  lines.push_back(line);
  return lines;
}

}  // namespace timeline
