// What the rule of five asks of Couple, checked by the compiler beside the
// program, which this file includes: `c++ -std=c++17 -fsyntax-only
// structure.cpp` in the folder of rule_of_five.cpp. The check of the
// exercise runs it once the output is right, and shows each message that
// fails; the grader runs its own copy. Both compile its lines after the
// program as the compiler reads it, so that the program cannot tell the
// check from its own build, nor change the check with a macro. The program's output alone cannot
// tell a Couple whose move assignment is missing, or may throw, from one
// whose five are all there: a growing vector moves with the move
// constructor alone.
#include "rule_of_five.cpp"

#include <type_traits>

namespace structure {

// True where T declares a move assignment, T& operator=(T&&), noexcept or
// not, rather than leaving assignment from a temporary to its copy
// assignment.
template <typename T, typename = void>
struct DeclaresMoveAssignment : std::false_type {};
template <typename T>
struct DeclaresMoveAssignment<T, std::void_t<decltype(static_cast<T& (T::*)(T&&)>(&T::operator=))>>
    : std::true_type {};

static_assert(std::is_copy_constructible_v<Couple>,
              "Couple cannot be copied: declare its copy constructor, "
              "Couple(const Couple&) = default; the rule of five asks for all five");
static_assert(std::is_copy_assignable_v<Couple>,
              "Couple cannot be assigned a copy: declare its copy assignment, "
              "Couple& operator=(const Couple&) = default; the rule of five asks for all five");
static_assert(std::is_nothrow_move_constructible_v<Couple>,
              "Couple's move constructor is not declared, or not declared noexcept: a growing "
              "vector then copies its couples; declare Couple(Couple&&) noexcept = default, as "
              "the rule of five asks for all five");
static_assert(DeclaresMoveAssignment<Couple>::value,
              "Couple's move assignment is not declared: a Couple assigned a temporary is then "
              "copied, every character of its names; declare Couple& operator=(Couple&&) "
              "noexcept = default, as the rule of five asks for all five");
static_assert(!DeclaresMoveAssignment<Couple>::value || std::is_nothrow_move_assignable_v<Couple>,
              "Couple's move assignment is not declared noexcept: it moves two strings, whose "
              "moves cannot throw, so say so, as its move constructor does");

}  // namespace structure
