#ifndef COUNTED_STRING_MEMBERS_MEMBERS_HPP
#define COUNTED_STRING_MEMBERS_MEMBERS_HPP

// counted-string-members: what it learns of the classes of a file, as plain
// values, and how it says it. Only classes.cpp includes Clang's headers, which
// are slow to compile; the rest of the program sees these types alone.

#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace members {

// The six special members, in the order the tool lists them.
enum class Kind {
  kDefaultConstructor,
  kCopyConstructor,
  kCopyAssignment,
  kMoveConstructor,
  kMoveAssignment,
  kDestructor,
};
inline constexpr std::size_t kKindCount = 6;
inline constexpr std::array<Kind, kKindCount> kKinds = {
    Kind::kDefaultConstructor, Kind::kCopyConstructor, Kind::kCopyAssignment,
    Kind::kMoveConstructor,    Kind::kMoveAssignment,  Kind::kDestructor};

// How a class has one of them: declared by its author (user-provided,
// defaulted or deleted on its first declaration), declared by the compiler
// (implicit), either of those defined as deleted by the compiler
// (implicitly-deleted, for an implicit or a defaulted one), or not at all.
enum class State {
  kUserProvided,
  kDefaulted,
  kDeleted,
  kImplicit,
  kImplicitlyDeleted,
  kNotDeclared,
};

// One special member of a class. `state` is the member's own; `usable`,
// `nothrow` and `trivial` are those of the operation it stands for, as the
// language performs it from outside the class (the standard type traits, as
// std::is_move_constructible_v), so a move that falls back to a copy is as
// usable, noexcept and trivial as that copy. `line` is that of its first
// declaration, 0 where it has none; `because` says why it is not declared or
// is implicitly deleted, naming the line of the cause, and is "" for the
// other states.
struct Member {
  State state = State::kNotDeclared;
  bool usable = false;
  bool nothrow = false;
  bool trivial = false;
  unsigned line = 0;
  std::string because;
};

// A class, struct or union that the file defines, or a specialization of
// a class template that it defines: its keyword, its name (with the names
// of the classes and named namespaces around it, and a specialization's
// arguments, as Named<counted::String>), the line of its name (of its
// template's, for a specialization the template made), and its members in
// the order of kKinds.
struct ClassMembers {
  std::string keyword;
  std::string name;
  unsigned line = 0;
  std::array<Member, kKindCount> members;
};

// What to read and how: the file, as the command line names it, and the
// compiler arguments after `--` (`given`), or none given, when those of a
// compile_commands.json found for the file are taken. `program` is the path
// the program was started by (argv[0]), which finds the library's headers.
struct Request {
  std::string file;
  bool given = false;
  std::vector<std::string> arguments;
  std::string program;
};

// What reading a file gave: the classes it defines, in the order of the
// file (a specialization at its template's place, after those that the
// compile completed before it), or, where it does not compile, the
// compiler's first error, as "file:line:column: error: text".
struct Reading {
  std::vector<ClassMembers> classes;
  std::string error;
};

// Compiles `request.file` with Clang (syntax only), with the library's
// include folder and -std=c++17 unless its arguments choose a standard, and
// reads its classes: it declares each class's implicit members as the
// compiler would where they are used, and asks Clang's Sema whether each is
// deleted and why. A class template is read as the specializations that
// the file instantiates, and those it defines; classes without a name are
// left out. Costs a compile of the file, and a few lookups for each class.
Reading readClasses(const Request& request);

// The member's name as text shows it ("copy constructor"), and as JSON does
// ("copy_constructor").
const char* nameOf(Kind kind);
const char* keyOf(Kind kind);

// The state's word, as both show it: "user-provided", "implicitly-deleted".
const char* wordOf(State state);

// The classes as text for a terminal or a handout: a block for each, a line
// for each member, and its reason on a line of its own below it.
std::string textOf(const std::vector<ClassMembers>& classes);

// The classes as a JSON array of {"class", "line", "members"} objects, whose
// members are keyed by keyOf(), a member's "line" null where it has none and
// its "because" "" where there is nothing to explain.
std::string jsonOf(const std::vector<ClassMembers>& classes);

}  // namespace members

#endif  // COUNTED_STRING_MEMBERS_MEMBERS_HPP
