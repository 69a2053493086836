// A label that keeps its text in a buffer of its own, and three of them in a
// vector that grows.
#include <cstddef>
#include <cstring>
#include <iostream>
#include <type_traits>
#include <utility>
#include <vector>

namespace {

// The labels' buffers, each announced as it is made and as it is released.
char* newBuffer(const char* text) {
  std::cout << "new char[] for " << text << '\n';
  char* const buffer = new char[std::strlen(text) + 1];
  std::strcpy(buffer, text);
  return buffer;
}

void deleteBuffer(const char* buffer) {
  std::cout << "delete[] of " << buffer << '\n';
  delete[] buffer;
}

// A label without a buffer holds "", and releases nothing.
class Label {
 public:
  explicit Label(const char* text) : text_(newBuffer(text)) {}
  Label(const Label& other) : text_(newBuffer(other.text())) {}
  ~Label() { release(); }

  Label& operator=(const Label& other) {
    if (&other != this) {
      char* const copy = newBuffer(other.text());
      release();
      text_ = copy;
    }
    return *this;
  }

  [[nodiscard]] const char* text() const { return text_ != nullptr ? text_ : ""; }

 private:
  void release() {
    if (text_ != nullptr) {
      deleteBuffer(text_);
    }
  }

  char* text_;
};

}  // namespace

int main() {
  std::cout << std::boolalpha << "moving a Label cannot throw: "
            << std::is_nothrow_move_constructible_v<Label> << ", moving into one: "
            << std::is_nothrow_move_assignable_v<Label> << '\n';

  std::cout << "-- three labels into a vector that grows\n";
  std::vector<Label> labels;
  labels.emplace_back("Ann");
  labels.emplace_back("Bob");
  labels.emplace_back("Cy");

  std::cout << "-- Label taken(std::move(labels[0]));\n";
  Label taken(std::move(labels[0]));
  std::cout << "labels[0] holds \"" << labels[0].text() << "\", taken holds " << taken.text()
            << '\n';

  std::cout << "-- labels[0] = Label(\"Dee\");\n";
  labels[0] = Label("Dee");

  std::cout << "-- taken = std::move(taken);\n";
  Label& same = taken;
  taken = std::move(same);
  std::cout << "taken holds " << taken.text() << '\n';

  std::cout << "-- { Label last(\"Eve\"); taken = std::move(last); }\n";
  {
    Label last("Eve");
    taken = std::move(last);
  }
  std::cout << "taken holds " << taken.text() << '\n';
  std::cout << "-- the end of taken and of labels\n";
}
