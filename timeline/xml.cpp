/*
 * Builds markup by appending to one string, escaping text and attribute values on the way. A start
 * tag stays open after its name so that attributes can follow; the next content, or the close,
 * ends it. A stack of open names supplies the end tags and lets misplaced calls throw
 * std::logic_error.
 */
#include "xml.hpp"

#include <stdexcept>

namespace timeline {

// Apostrophes pass unchanged, so a value is only fit for an attribute in double quotes, as
// attribute() writes it.
std::string escaped(std::string_view text) {
  std::string out;
  for (const char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

std::string hrefOf(std::string_view path) {
  constexpr std::string_view kPlain =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~/";
  constexpr std::string_view kDigits = "0123456789ABCDEF";
  std::string out;
  for (const char c : path) {
    if (kPlain.find(c) != std::string_view::npos) {
      out += c;
    } else {
      // Where char is signed, a byte from 0x80 up would shift to a negative index; unsigned, 0xC3
      // gives "%C3".
      const auto byte = static_cast<unsigned char>(c);
      out += '%';
      out += kDigits[byte >> 4];
      out += kDigits[byte & 0xF];
    }
  }
  return out;
}

// Ends the start tag still open, before what comes after its attributes.
void Xml::content() {
  if (starting_) {
    out_ += '>';
    starting_ = false;
    // A void element has no end tag, so it leaves the stack here and close() must not be called
    // for it.
    if (void_) {
      open_.pop_back();
      void_ = false;
    }
  }
}

Xml& Xml::open(const Fixed& name) {
  content();
  out_ += '<';
  out_ += name.view();
  open_.push_back(name.view());
  starting_ = true;
  return *this;
}

Xml& Xml::openVoid(const Fixed& name) {
  open(name);
  void_ = true;
  return *this;
}

Xml& Xml::attribute(const Fixed& name, std::string_view value) {
  if (!starting_) {
    throw std::logic_error("an attribute after its element's start tag");
  }
  out_ += ' ';
  out_ += name.view();
  out_ += "=\"";
  out_ += escaped(value);
  out_ += '"';
  return *this;
}

Xml& Xml::text(std::string_view text) {
  content();
  out_ += escaped(text);
  return *this;
}

Xml& Xml::markup(const Fixed& markup) {
  content();
  out_ += markup.view();
  return *this;
}

Xml& Xml::add(const Xml& part) {
  if (!part.open_.empty()) {
    throw std::logic_error("a part with an element still open");
  }
  content();
  out_ += part.out_;
  return *this;
}

Xml& Xml::close() {
  if (open_.empty() || void_) {
    throw std::logic_error("a close without an element to close");
  }
  // With nothing added since the start tag, the element closes itself; even an empty text() forces
  // a separate end tag.
  if (starting_) {
    out_ += "/>";
    starting_ = false;
  } else {
    out_ += "</";
    out_ += open_.back();
    out_ += '>';
  }
  open_.pop_back();
  return *this;
}

}  // namespace timeline
