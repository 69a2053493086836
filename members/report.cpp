// The words, the text and the JSON of counted-string-members (members.hpp).
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "members.hpp"

namespace members {

// The switch has no default label, so a compiler that warns about unhandled enumerators can point
// at a Kind added without a name. Only a value outside the enumerators gets past it to the empty
// string. keyOf() and wordOf() are built the same way.
const char* nameOf(Kind kind) {
  switch (kind) {
    case Kind::kDefaultConstructor:
      return "default constructor";
    case Kind::kCopyConstructor:
      return "copy constructor";
    case Kind::kCopyAssignment:
      return "copy assignment";
    case Kind::kMoveConstructor:
      return "move constructor";
    case Kind::kMoveAssignment:
      return "move assignment";
    case Kind::kDestructor:
      return "destructor";
  }
  return "";
}

// These words become the keys of one JSON object, so no two may be equal.
const char* keyOf(Kind kind) {
  switch (kind) {
    case Kind::kDefaultConstructor:
      return "default_constructor";
    case Kind::kCopyConstructor:
      return "copy_constructor";
    case Kind::kCopyAssignment:
      return "copy_assignment";
    case Kind::kMoveConstructor:
      return "move_constructor";
    case Kind::kMoveAssignment:
      return "move_assignment";
    case Kind::kDestructor:
      return "destructor";
  }
  return "";
}

// The longest word, "implicitly-deleted", has 18 characters and sets kStateWidth; a longer one
// would push the columns after it out of line.
const char* wordOf(State state) {
  switch (state) {
    case State::kUserProvided:
      return "user-provided";
    case State::kDefaulted:
      return "defaulted";
    case State::kDeleted:
      return "deleted";
    case State::kImplicit:
      return "implicit";
    case State::kImplicitlyDeleted:
      return "implicitly-deleted";
    case State::kNotDeclared:
      return "not-declared";
  }
  return "";
}

namespace {

// `text` followed by spaces up to `width` characters, and at least two.
std::string column(std::string_view text, std::size_t width) {
  std::string padded(text);
  // "destructor" in a column of 21 gets 11 spaces. A text that leaves less than two spaces still
  // gets two, so it shifts the rest of the line instead of running into it.
  padded.append(padded.size() + 2 < width ? width - padded.size() : 2, ' ');
  return padded;
}

// The columns of the text's member lines: the name, the state, usable,
// noexcept and trivial; the longest word of each and two spaces.
constexpr std::size_t kNameWidth = 21;
constexpr std::size_t kStateWidth = 20;
constexpr std::size_t kUsableWidth = 10;
constexpr std::size_t kNothrowWidth = 11;
constexpr std::size_t kTrivialWidth = 13;

// A member's line of the text, without trailing spaces.
std::string lineOf(Kind kind, const Member& member) {
  std::string line = "  " + column(nameOf(kind), kNameWidth) +
                     column(wordOf(member.state), kStateWidth) +
                     column(member.usable ? "usable" : "unusable", kUsableWidth);
  // An unusable member shows neither noexcept nor trivial. If it has a line number, 24 blanks
  // stand in for those two columns, so that the number lines up with the others.
  if (member.usable) {
    line += column(member.nothrow ? "noexcept" : "may throw", kNothrowWidth) +
            column(member.trivial ? "trivial" : "non-trivial", kTrivialWidth);
  } else if (member.line != 0) {
    line.append(kNothrowWidth + kTrivialWidth, ' ');
  }
  if (member.line != 0) {
    line += "line " + std::to_string(member.line);
  }
  // column() pads the last word too, so a member without a line number would otherwise end in
  // spaces.
  while (!line.empty() && line.back() == ' ') {
    line.pop_back();
  }
  return line;
}

// `text` as a JSON string, quoted and escaped.
std::string quoted(std::string_view text) {
  std::string json = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') {
      json += '\\';
      json += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(c));
      json += escape;
    } else {
      // Bytes from 0x80 up arrive here unchanged, so UTF-8 names stay as they are. The cast to
      // unsigned char above sees to that: where char is signed, they would compare as negative and
      // be taken for control characters.
      json += c;
    }
  }
  return json + '"';
}

const char* truth(bool value) { return value ? "true" : "false"; }

// A member as a JSON object, on one line.
std::string jsonOf(const Member& member) {
  // Unlike the text, the JSON gives noexcept and trivial for an unusable member too.
  return std::string("{\"state\": ") + quoted(wordOf(member.state)) +
         ", \"usable\": " + truth(member.usable) + ", \"noexcept\": " + truth(member.nothrow) +
         ", \"trivial\": " + truth(member.trivial) +
         ", \"line\": " + (member.line != 0 ? std::to_string(member.line) : "null") +
         ", \"because\": " + quoted(member.because) + "}";
}

}  // namespace

std::string textOf(const std::vector<ClassMembers>& classes) {
  std::string text;
  for (const ClassMembers& described : classes) {
    // The text is empty only before the first class, so blank lines stand between blocks and not
    // at either end.
    if (!text.empty()) {
      text += '\n';
    }
    text += described.keyword + ' ' + described.name + " (line " + std::to_string(described.line) +
            ")\n";
    for (const Kind kind : kKinds) {
      // The enumerator's value is the index, which holds while the enumerators and kKinds keep the
      // same order, 0 to 5.
      const Member& member = described.members.at(static_cast<std::size_t>(kind));
      text += lineOf(kind, member) + '\n';
      if (!member.because.empty()) {
        text += "    " + member.because + '\n';
      }
    }
  }
  return text;
}

std::string jsonOf(const std::vector<ClassMembers>& classes) {
  std::string json = "[";
  for (const ClassMembers& described : classes) {
    // A size of 1 means that only "[" is written, so this class is the first and takes no comma.
    json += json.size() == 1 ? "\n" : ",\n";
    json += "  {\"class\": " + quoted(described.name) +
            ", \"line\": " + std::to_string(described.line) + ", \"members\": {";
    for (const Kind kind : kKinds) {
      // Relies on kKinds beginning with the default constructor: any other first kind would put a
      // comma right after the brace.
      json += kind == Kind::kDefaultConstructor ? "\n" : ",\n";
      json += std::string("    ") + quoted(keyOf(kind)) + ": " +
              jsonOf(described.members.at(static_cast<std::size_t>(kind)));
    }
    json += "\n  }}";
  }
  // No classes give "[]" on one line.
  return json + (classes.empty() ? "]\n" : "\n]\n");
}

}  // namespace members
