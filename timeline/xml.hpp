#ifndef COUNTED_STRING_TIMELINE_XML_HPP
#define COUNTED_STRING_TIMELINE_XML_HPP

// Writing XML and HTML: elements, their attributes and their text, each value
// escaped as it is written, so that no value can add markup of its own.

#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace timeline {

// `text` with &, <, > and " escaped, as XML and HTML text and attribute
// values take it.
std::string escaped(std::string_view text);

// `path`, a file's name relative to the page, as a link's href takes it:
// each byte but A-Z, a-z, 0-9, '-', '.', '_', '~' and '/' as %XX, so that a
// name of any bytes ('#', '?', '%', a space, a byte that is no UTF-8) links
// to its file.
std::string hrefOf(std::string_view path);

// Text that the program holds as it was compiled: a string literal, or an
// array that holds one (a file embedded at build time). It names an element
// or an attribute, or is markup written as it is; a value read or made at
// run time cannot be one.
class Fixed {
 public:
  // A literal is one as it stands, so the conversion is implicit.
  template <std::size_t N>
  constexpr Fixed(const char (&text)[N])  // cppcheck-suppress noExplicitConstructor
      : text_(text, N - 1) {}
  [[nodiscard]] constexpr std::string_view view() const { return text_; }

 private:
  std::string_view text_;
};

// An XML or HTML document, or a part of one, written in order: an element is
// opened, given its attributes, then its content, and closed. Each call adds
// to what is written, in time in proportion to what it adds.
class Xml {
 public:
  // Starts the element `name`; its attributes may follow.
  Xml& open(const Fixed& name);
  // Starts an HTML element that has no end tag, as meta; its attributes may
  // follow, and what comes after them is its parent's.
  Xml& openVoid(const Fixed& name);
  // An attribute of the element just started, name="value", its value
  // escaped; a number's value is its digits.
  Xml& attribute(const Fixed& name, std::string_view value);
  template <class Number, std::enable_if_t<std::is_integral_v<Number>, int> = 0>
  Xml& attribute(const Fixed& name, Number value) {
    return attribute(name, std::to_string(value));
  }
  // Text, escaped. Even no text ends the start tag before it, so that its
  // element is closed with an end tag.
  Xml& text(std::string_view text);
  // The program's own markup, as it is: a style sheet, a script, an entity.
  Xml& markup(const Fixed& markup);
  // All that another writer wrote, every element of it closed.
  Xml& add(const Xml& part);
  // Closes the element opened last: "/>" where nothing came after its
  // attributes, else its end tag.
  Xml& close();
  // What it has written.
  [[nodiscard]] const std::string& str() const { return out_; }

 private:
  void content();

  std::string out_;
  std::vector<std::string_view> open_;  // the elements open, the innermost last
  bool starting_ = false;               // a start tag is still open for its attributes
  bool void_ = false;                   // ... and it is one of an element without end tag
};

}  // namespace timeline

#endif  // COUNTED_STRING_TIMELINE_XML_HPP
