#include "ops.hpp"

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

}  // namespace timeline
