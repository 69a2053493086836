// What the standard type traits say of the classes of classes.cpp, which
// traits.t compares with what counted-string-members says: for each class, a
// line "Name usable 111111 noexcept 111111 trivial 111111", whose digits
// stand for default construction, copy construction, copy assignment, move
// construction, move assignment and destruction, in that order.
#include <cstdio>
#include <type_traits>

#include "classes.cpp"

namespace {

template <class T>
void print(const char* name) {
  std::printf("%s usable %d%d%d%d%d%d noexcept %d%d%d%d%d%d trivial %d%d%d%d%d%d\n", name,
              std::is_default_constructible_v<T>, std::is_copy_constructible_v<T>,
              std::is_copy_assignable_v<T>, std::is_move_constructible_v<T>,
              std::is_move_assignable_v<T>, std::is_destructible_v<T>,
              std::is_nothrow_default_constructible_v<T>, std::is_nothrow_copy_constructible_v<T>,
              std::is_nothrow_copy_assignable_v<T>, std::is_nothrow_move_constructible_v<T>,
              std::is_nothrow_move_assignable_v<T>, std::is_nothrow_destructible_v<T>,
              std::is_trivially_default_constructible_v<T>,
              std::is_trivially_copy_constructible_v<T>, std::is_trivially_copy_assignable_v<T>,
              std::is_trivially_move_constructible_v<T>, std::is_trivially_move_assignable_v<T>,
              std::is_trivially_destructible_v<T>);
}

}  // namespace

// Each class and specialization, named as the tool names it.
#define PRINT(T) print<T>(#T)

int main() {
  PRINT(Point);
  PRINT(Named);
  PRINT(Three);
  PRINT(Five);
  PRINT(DestructorOnly);
  PRINT(CopyOnly);
  PRINT(MoveOnly);
  PRINT(Asked);
  PRINT(ConstMember);
  PRINT(ReferenceMember);
  PRINT(UniqueMember);
  PRINT(Base);
  PRINT(Derived);
  PRINT(Number);
  PRINT(Either);
  PRINT(ThrowingMove);
  PRINT(HoldsThrowingMove);
  PRINT(Unmovable);
  PRINT(DefaultedButDeleted);
  PRINT(HoldsString);
  PRINT(HoldsMovable);
  PRINT(PrivateCopy);
  PRINT(Shape);
  PRINT(ByValue);
  PRINT(NonConstCopy);
  PRINT(shapes::Outer);
  PRINT(shapes::Outer::Inner);
  PRINT(Holder<std::unique_ptr<int>>);
  PRINT(Holder<int>);
  PRINT(Box<int>);
}
