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
  // that is read of it; or a thunk's, _Z T <call-offset> <encoding> or
  // _Z Tc <call-offset> <call-offset> <encoding>, which is its function's,
  // entered through another base.
  bool mangledName(Symbol& symbol) {
    if (!take('_') || !take('Z')) {
      return false;  // not a symbol of C++
    }
    if (take('T')) {
      const bool covariant = take('c');
      if (!callOffset() || (covariant && !callOffset())) {
        return false;  // another special symbol (a virtual table, a thread-local's wrapper)
      }
    }
    // A guard variable's symbol (_ZGV) is none that name() reads.
    Names names(symbol);
    return name(names);
  }

 private:
  // The names of a symbol's scope as they are read, outermost first, into
  // the symbol's first two.
  class Names {
   public:
    explicit Names(Symbol& symbol) : symbol_(symbol) {}

    void note(std::string_view id) {
      if (count_ == 0) {
        symbol_.first = id;
      } else if (count_ == 1) {
        symbol_.second = id;
      }
      ++count_;
    }

    [[nodiscard]] Member& member() { return symbol_.member; }

   private:
    Symbol& symbol_;
    int count_ = 0;
  };

  // What is open inside the types being skipped: nested names, template
  // arguments, function types, packs and local names (by their letters),
  // lambdas' signatures ('l'), the types a function type's throw() lists
  // and structured bindings ('D').
  class Opened {
   public:
    bool push(char what) {
      if (depth_ == open_.size()) {
        return false;
      }
      open_[depth_++] = what;
      return true;
    }
    [[nodiscard]] bool empty() const { return depth_ == 0; }
    char pop() { return open_[--depth_]; }

   private:
    std::array<char, 64> open_{};
    std::size_t depth_ = 0;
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

  // <call-offset> ::= h <offset> _ | v <offset> _ <offset> _, where an
  // offset is a number with n before it where it is negative.
  bool callOffset() {
    const bool isVirtual = take('v');
    if (!isVirtual && !take('h')) {
      return false;
    }
    return offset() && (!isVirtual || offset());
  }

  bool offset() {
    take('n');
    std::size_t value = 0;
    return number(value) && take('_');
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
  // keeping count of what opens inside. An expression or a decltype is not
  // read.
  bool skipToEnd() {
    Opened opened;
    while (at_ < text_.size()) {
      if (!take('E')) {
        if (!skipPart(opened)) {
          return false;
        }
      } else if (opened.empty()) {
        return true;
      } else if (opened.pop() == 'l') {  // a closure type: its number, then _
        digits();
        if (!take('_')) {
          return false;
        }
      }
    }
    return false;
  }

  // One part of a type, other than an 'E' that closes one.
  bool skipPart(Opened& opened) {
    const char c = peek();
    std::string_view ignored;
    std::size_t size = 0;
    switch (c) {
      case 'S':
        return substitution(ignored);
      case 'T':
        return templateParam();
      case 'L':
        return literal();
      case 'N':
      case 'I':
      case 'F':
      case 'J':
      case 'Z':
        ++at_;
        return opened.push(c);
      case 'U':
        return vendorOrUnnamed(opened);
      case 'A':  // an array: A [<number>] _ <type>
        ++at_;
        number(size);
        return take('_');
      case 'D':
        return builtinOrPrefix(opened);
      case '_':
        return discriminator();
      case 'X':
        return false;  // an expression
      default:
        if (isDigit(c)) {
          return sourceName(ignored);
        }
        ++at_;  // one letter: a builtin type, a qualifier, a pointer, a reference
        return true;
    }
  }

  // Ul <signature> E [<number>] _ (a closure type, whose 'E' the caller
  // counts), Ut [<number>] _ (an unnamed type), or U <source-name> (a
  // vendor's qualifier).
  bool vendorOrUnnamed(Opened& opened) {
    std::string_view ignored;
    ++at_;
    if (take('l')) {
      return opened.push('l');
    }
    if (take('t')) {
      digits();
      return take('_');
    }
    return sourceName(ignored);
  }

  // A local entity's discriminator: _ <digit>, or __ <number> _.
  bool discriminator() {
    take('_');
    if (take('_')) {
      std::size_t size = 0;
      return number(size) && take('_');
    }
    if (isDigit(peek())) {
      ++at_;
    }
    return true;
  }

  // D <letter>: a builtin type (Da, Dc, Dd, Dn, Ds, Du...), a pack
  // expansion's prefix Dp, Dv <number> _, DF <number> _ [x], or the start
  // of the types a throw() lists (Dw) or of a structured binding
  // (DC), whose 'E' the caller counts. A decltype (Dt, DT) or noexcept of an
  // expression (DO) is not read.
  bool builtinOrPrefix(Opened& opened) {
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
      case 'w':
      case 'C':
        return opened.push('D');
      case 't':
      case 'T':
      case 'O':
        return false;
      default:
        return isLower(kind);
    }
  }

  // <name>: a nested name, a local name, a name in std::, or an unscoped
  // name with its template arguments. A local name holds the name of its
  // function, which may be a local name too: kDeepest deep at most.
  // NOLINTNEXTLINE(misc-no-recursion): as deep as kDeepest
  bool name(Names& names) {
    if (depth_ == kDeepest) {
      return false;
    }
    ++depth_;
    const bool read = nameAtDepth(names);
    --depth_;
    return read;
  }

  // NOLINTNEXTLINE(misc-no-recursion): as name()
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
    if (!component(names, last) || last) {
      return false;
    }
    return !take('I') || skipToEnd();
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
  // NOLINTNEXTLINE(misc-no-recursion): as name()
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
    Names entityNames(entity);
    if (!name(entityNames)) {
      return false;
    }
    names.member() = entity.member;
    return true;
  }

  // One part of a name, noted in `names`; `last` where it is the 'E' that
  // ends a nested name. A constructor's, destructor's or assignment's name
  // sets the symbol's member, and any later name resets it.
  bool component(Names& names, bool& last) {
    const char c = peek();
    std::string_view id;
    if (c == 'E') {
      ++at_;
      last = true;
      return true;
    }
    if (isDigit(c)) {
      names.member() = Member::kNone;
      if (!sourceName(id)) {
        return false;
      }
      names.note(id);
      return true;
    }
    switch (c) {
      case 'S':  // std::, one of its abbreviations (std:: and a name), or a name before
        names.member() = Member::kNone;
        if (!substitution(id)) {
          return false;
        }
        if (!id.empty() && id != "std") {
          names.note("std");
        }
        names.note(id);
        return true;
      case 'T':
        names.member() = Member::kNone;
        names.note("");
        return templateParam();
      case 'I':  // template arguments of the name before
        ++at_;
        return skipToEnd();
      case 'C':
      case 'D':
        return constructorOrDestructor(names);
      case 'U':
        return closureOrUnnamed(names);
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

  // C1 to C5, an inheriting constructor's CI1 <type> to CI5 <type>, or D0
  // to D5 (C4 and D4 are g++'s, for a member that its debug information
  // names where the member is inlined). A D of a decltype or a structured
  // binding is not read here.
  bool constructorOrDestructor(Names& names) {
    const bool destructor = take('D');
    names.member() = destructor ? Member::kDestructor : Member::kConstructor;
    if (!destructor) {
      take('C');
      if (take('I')) {
        return takeOneOf('1', '5') && inheritedClass();
      }
    }
    return takeOneOf(destructor ? '0' : '1', '5');
  }

  // The class whose constructor a constructor inherits, skipped: a nested
  // name, a name in std:: (St <source-name>), a substitution or a source
  // name, whose template arguments are read as the name's that follow.
  bool inheritedClass() {
    if (take('N')) {
      return skipToEnd();
    }
    std::string_view id;
    if (substitution(id)) {
      return id != "std" || sourceName(id);
    }
    return sourceName(id);
  }

  // A character from `low` to `high`.
  bool takeOneOf(char low, char high) {
    if (peek() < low || peek() > high) {
      return false;
    }
    ++at_;
    return true;
  }

  // A closure type, Ul <signature> E [<number>] _, or an unnamed type,
  // Ut [<number>] _: a name that the source does not spell ("").
  bool closureOrUnnamed(Names& names) {
    names.member() = Member::kNone;
    names.note("");
    ++at_;
    if (take('l')) {
      if (!skipToEnd()) {
        return false;
      }
    } else if (!take('t')) {
      return false;
    }
    digits();
    return take('_');
  }

  // <operator-name>: two letters, the first lowercase, of which aS is the
  // assignment; li <source-name> (a literal operator), v <digit>
  // <source-name> (a vendor's). A conversion operator's type (cv) is not
  // read.
  bool operatorName(Names& names, char c) {
    Member& member = names.member();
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
