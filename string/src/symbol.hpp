#ifndef COUNTED_STRING_SYMBOL_HPP
#define COUNTED_STRING_SYMBOL_HPP

// What a function's symbol, as the Itanium C++ ABI mangles it (g++ and clang
// alike), says of the function: the scope it is in, and whether it is a
// special member of a class. Source lines (source_lines.cpp) tell the
// library's, the standard library's and the program's own frames apart with
// it, and a special member's frame, whose line is its class's, from a
// statement's.

#include <string_view>

namespace counted::detail {

// A constructor, a destructor or an assignment operator, or none of them.
enum class Member : unsigned char { kNone, kConstructor, kDestructor, kAssignment };

// What a symbol says.
struct Symbol {
  // The first two names of its scope, outermost first, as the symbol spells
  // them: "std" for the standard library's namespace (std:: and the
  // abbreviations for its strings and streams), "" where there is none or
  // where the symbol refers back to a name before it. For a function local
  // to another (a lambda's, a local class's), the enclosing function's.
  std::string_view first;
  std::string_view second;
  // The function itself, where it is a special member: C1 to C5 (and an
  // inheriting constructor's CI1 to CI5), D0 to D5, or aS (operator=).
  Member member = Member::kNone;
};

// What `mangled` says, where it is a function's symbol (_Z...) whose name
// this reads: nested and local names, template arguments of types and
// literals, lambdas' closures, ABI tags; a suffix such as ".cold" is left
// alone. A thunk's symbol (_ZTh, _ZTv, _ZTc) says what its function's says:
// a thunk enters its function through another base, and g++ may build the
// function into it. Returns false for anything else (a plain name, another
// special symbol, such as a virtual table's, a guard variable's or a
// thread-local's wrapper, or a part of the grammar that it does not read,
// such as an expression in a template argument), so that a caller decides
// on nothing it cannot read. Reads no further than it needs, and allocates
// nothing.
bool readSymbol(std::string_view mangled, Symbol& symbol) noexcept;

}  // namespace counted::detail

#endif  // COUNTED_STRING_SYMBOL_HPP
