#include "symbol.hpp"

#include <array>
#include <cstddef>

namespace counted::detail {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isLower(char c) { return c >= 'a' && c <= 'z'; }
bool isUpper(char c) { return c >= 'A' && c <= 'Z'; }

// The name of the standard library's abbreviation S<c>, or "" where <c> is
// none: St is std:: itself, the others its strings and streams.
std::string_view abbreviation(char c) {
  switch (c) {
    case 't':
      return "std";
    case 'a':
      return "allocator";
    case 'b':
      return "basic_string";
    case 's':
      return "string";
    case 'i':
      return "istream";
    case 'o':
      return "ostream";
    case 'd':
      return "iostream";
    default:
      return "";
  }
}

// A symbol read from its start, one part of the grammar at a time; each
// part returns false where the text is not what it reads.
class Reader {
 public:
  explicit Reader(std::string_view text) : text_(text) {}

  // <mangled-name> ::= _Z <encoding>: the name of a function, which is all
  // that is read of it.
  bool mangledName(Symbol& symbol) {
    if (!take('_') || !take('Z') || peek() == 'T' || peek() == 'G') {
      return false;  // not a symbol of C++, or a special one (a thunk, a guard variable)
    }
    Names names{symbol};
    return name(names);
  }

 private:
  // The names of a symbol's scope as they are read, outermost first.
  struct Names {
    Symbol& symbol;
    int count = 0;
    void note(std::string_view id) {
      if (count == 0) {
        symbol.first = id;
      } else if (count == 1) {
        symbol.second = id;
      }
      ++count;
    }
  };

  [[nodiscard]] char peek(std::size_t ahead = 0) const {
    return at_ + ahead < text_.size() ? text_[at_ + ahead] : '\0';
  }

  bool take(char c) {
    if (peek() != c) {
      return false;
    }
    ++at_;
    return true;
  }

  // <number>: one or more decimal digits.
  bool number(std::size_t& value) {
    if (!isDigit(peek())) {
      return false;
    }
    value = 0;
    while (isDigit(peek()) && value < text_.size()) {
      value = value * 10 + static_cast<std::size_t>(peek() - '0');
      ++at_;
    }
    return true;
  }

  void digits() {
    while (isDigit(peek())) {
      ++at_;
    }
  }

  // <source-name> ::= <length> <identifier>
  bool sourceName(std::string_view& id) {
    std::size_t length = 0;
    if (!number(length) || length > text_.size() - at_) {
      return false;
    }
    id = text_.substr(at_, length);
    at_ += length;
    return true;
  }

  // <substitution>: St, Sa, Sb, Ss, Si, So, Sd, or S [<seq-id>] _, which
  // refers back to a name before it ("").
  bool substitution(std::string_view& id) {
    if (!take('S')) {
      return false;
    }
    id = abbreviation(peek());
    if (!id.empty()) {
      ++at_;
      return true;
    }
    while (isDigit(peek()) || isUpper(peek())) {
      ++at_;
    }
    return take('_');
  }

  // <template-param> ::= T [<number>] _
  bool templateParam() {
    if (!take('T')) {
      return false;
    }
    digits();
    return take('_');
  }

  // <expr-primary> ::= L <type> <value> E, for a type that is a builtin or
  // a name (an enumeration's), the value digits and letters.
  bool literal() {
    if (!take('L')) {
      return false;
    }
    std::string_view ignored;
    if (isLower(peek())) {
      ++at_;
    } else if (peek() == 'D' && isLower(peek(1))) {
      at_ += 2;
    } else if (!sourceName(ignored)) {
      return false;  // an entity's address (L_Z...), or a type not read
    }
    while (isDigit(peek()) || isLower(peek()) || peek() == '_') {
      ++at_;
    }
    return take('E');
  }

  // Skips types and template arguments up to and through the 'E' that ends
  // what the caller opened (template arguments, a local name's function),
  // keeping count of what opens inside: nested names, template arguments,
  // function types, packs, local names, lambdas' signatures. An expression
  // or a decltype is not read.
  bool skipToEnd() {
    std::array<char, 64> open{};
    std::size_t depth = 0;
    const auto push = [&](char what) {
      if (depth == open.size()) {
        return false;
      }
      open[depth++] = what;
      return true;
    };
    while (at_ < text_.size()) {
      const char c = peek();
      std::string_view ignored;
      std::size_t size = 0;
      bool read = true;
      if (isDigit(c)) {
        read = sourceName(ignored);
      } else if (c == 'S') {
        read = substitution(ignored);
      } else if (c == 'T') {
        read = templateParam();
      } else if (c == 'L') {
        read = literal();
      } else if (c == 'E') {
        ++at_;
        if (depth == 0) {
          return true;
        }
        if (open[--depth] == 'l') {  // a closure type: its number, then _
          digits();
          read = take('_');
        }
      } else if (c == 'N' || c == 'I' || c == 'F' || c == 'J' || c == 'Z') {
        ++at_;
        read = push(c);
      } else if (c == 'U' && peek(1) == 'l') {  // a closure type: Ul <signature> E [<number>] _
        at_ += 2;
        read = push('l');
      } else if (c == 'U' && peek(1) == 't') {  // an unnamed type: Ut [<number>] _
        at_ += 2;
        digits();
        read = take('_');
      } else if (c == 'U') {  // a vendor's qualifier: U <source-name>
        ++at_;
        read = sourceName(ignored);
      } else if (c == 'A') {  // an array: A [<number>] _ <type>
        ++at_;
        number(size);
        read = take('_');
      } else if (c == 'D') {
        const char kind = peek(1);
        read = builtinOrPrefix();
        if (read && (kind == 'w' || kind == 'C')) {
          read = push('D');  // an exception specification's types, or a structured binding's
        }
      } else if (c == '_') {  // a local entity's discriminator: _ <digit>, or __ <number> _
        ++at_;
        if (take('_')) {
          read = number(size) && take('_');
        } else if (isDigit(peek())) {
          ++at_;
        }
      } else if (c == 'X') {
        read = false;  // an expression
      } else {
        ++at_;  // one letter: a builtin type, a qualifier, a pointer, a reference
      }
      if (!read) {
        return false;
      }
    }
    return false;
  }

  // D <letter>: a builtin type (Da, Dc, Dd, Dn, Ds, Du...), a pack
  // expansion's prefix Dp, Dv <number> _, DF <number> _ [x], or the start
  // of an exception specification's types (Dw) or of a structured binding
  // (DC), whose 'E' the caller counts. A decltype (Dt, DT) or noexcept of an
  // expression (DO) is not read.
  bool builtinOrPrefix() {
    const char kind = peek(1);
    std::size_t size = 0;
    at_ += 2;
    switch (kind) {
      case 'v':
        return number(size) && take('_');
      case 'F':
        if (!number(size) || !take('_')) {
          return false;
        }
        take('x');
        return true;
      case 't':
      case 'T':
      case 'O':
        return false;
      default:
        return isLower(kind) || kind == 'C';
    }
  }

  // <name>: a nested name, a local name, a name in std::, or an unscoped
  // name with its template arguments.
  bool name(Names& names) {
    if (depth_ == kDeepest) {
      return false;
    }
    ++depth_;
    const bool read = nameAtDepth(names);
    --depth_;
    return read;
  }

  bool nameAtDepth(Names& names) {
    if (peek() == 'N') {
      return nested(names);
    }
    if (peek() == 'Z') {
      return local(names);
    }
    if (peek() == 'S' && peek(1) == 't') {
      at_ += 2;
      names.note("std");
    }
    take('L');  // internal linkage
    bool last = false;
    return component(names, last) && !last && (peek() != 'I' || (++at_, skipToEnd()));
  }

  // <nested-name> ::= N [<CV-qualifiers>] [<ref-qualifier>] <prefix> <unqualified-name> E
  bool nested(Names& names) {
    take('N');
    while (take('r') || take('V') || take('K')) {
    }
    if (!take('R')) {
      take('O');
    }
    for (;;) {
      bool last = false;
      if (!component(names, last)) {
        return false;
      }
      if (last) {
        return true;
      }
    }
  }

  // <local-name> ::= Z <function encoding> E <entity name> [<discriminator>],
  // or Z <function encoding> E s (a string literal: no function), or
  // Z <function encoding> E d [<number>] _ <entity name> (a default
  // argument's). The scope is the enclosing function's; the member is the
  // entity's.
  bool local(Names& names) {
    take('Z');
    if (!name(names) || !skipToEnd() || peek() == 's') {
      return false;
    }
    if (take('d')) {
      digits();
      if (!take('_')) {
        return false;
      }
    }
    Symbol entity;
    Names entityNames{entity};
    if (!name(entityNames)) {
      return false;
    }
    names.symbol.member = entity.member;
    return true;
  }

  // One part of a name, noted in `names`; `last` where it is the 'E' that
  // ends a nested name. A constructor's, destructor's or assignment's name
  // sets the symbol's member, and any later name resets it.
  bool component(Names& names, bool& last) {
    Member& member = names.symbol.member;
    const char c = peek();
    std::string_view id;
    if (c == 'E') {
      ++at_;
      last = true;
      return true;
    }
    if (isDigit(c)) {
      member = Member::kNone;
      if (!sourceName(id)) {
        return false;
      }
      names.note(id);
      return true;
    }
    switch (c) {
      case 'S':  // std::, one of its abbreviations (std:: and a name), or a name before
        member = Member::kNone;
        if (!substitution(id)) {
          return false;
        }
        if (!id.empty() && id != "std") {
          names.note("std");
        }
        names.note(id);
        return true;
      case 'T':
        member = Member::kNone;
        names.note("");
        return templateParam();
      case 'I':  // template arguments of the name before
        ++at_;
        return skipToEnd();
      case 'C':  // C1 to C5, or an inheriting constructor's CI1 <type>, CI2 <type>
        member = Member::kConstructor;
        ++at_;
        if (take('I')) {
          return (take('1') || take('2')) && (sourceName(id) || substitution(id));
        }
        if (peek() < '1' || peek() > '5') {
          return false;
        }
        ++at_;
        return true;
      case 'D':  // D0 to D5
        if (peek(1) < '0' || peek(1) > '5') {
          return false;  // a decltype, a structured binding: not a function's name read here
        }
        member = Member::kDestructor;
        at_ += 2;
        return true;
      case 'U':
        member = Member::kNone;
        names.note("");
        if (peek(1) == 'l') {  // a closure type: Ul <signature> E [<number>] _
          at_ += 2;
          if (!skipToEnd()) {
            return false;
          }
        } else if (peek(1) == 't') {  // an unnamed type: Ut [<number>] _
          at_ += 2;
        } else {
          return false;
        }
        digits();
        return take('_');
      case 'B':  // an ABI tag of the name before
        ++at_;
        return sourceName(id);
      case 'L':  // internal linkage
      case 'M':  // a closure's prefix in a member's initialiser
        ++at_;
        return true;
      default:
        return operatorName(names, c);
    }
  }

  // <operator-name>: two letters, the first lowercase, of which aS is the
  // assignment; li <source-name> (a literal operator), v <digit>
  // <source-name> (a vendor's). A conversion operator's type (cv) is not
  // read.
  bool operatorName(Names& names, char c) {
    Member& member = names.symbol.member;
    std::string_view id;
    if (!isLower(c) || (c == 'c' && peek(1) == 'v')) {
      return false;
    }
    member = Member::kNone;
    names.note("");
    if (c == 'l' && peek(1) == 'i') {
      at_ += 2;
      return sourceName(id);
    }
    if (c == 'v' && isDigit(peek(1))) {
      at_ += 2;
      return sourceName(id);
    }
    if (!isLower(peek(1)) && !isUpper(peek(1))) {
      return false;
    }
    if (c == 'a' && peek(1) == 'S') {
      member = Member::kAssignment;
    }
    at_ += 2;
    return true;
  }

  static constexpr int kDeepest = 16;  // local names in local names, as deep as this is read

  std::string_view text_;
  std::size_t at_ = 0;
  int depth_ = 0;
};

}  // namespace

bool readSymbol(std::string_view mangled, Symbol& symbol) noexcept {
  symbol = Symbol{};
  Reader reader(mangled);
  if (reader.mangledName(symbol)) {
    return true;
  }
  symbol.member = Member::kNone;
  return false;
}

}  // namespace counted::detail
