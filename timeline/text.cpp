#include "text.hpp"

#include <algorithm>

namespace timeline {
namespace {

bool continues(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

// The length of the UTF-8 character at the start of `text` if it is one that
// XML allows (a tab, and line ends where `lines`, the only control
// characters), or 0.
std::size_t characterAt(std::string_view text, bool lines) {
  const auto byte = static_cast<unsigned char>(text[0]);
  if (byte < 0x80) {
    const bool control = (byte < 0x20 && byte != '\t' && !(lines && byte == '\n')) || byte == 0x7F;
    return control ? 0 : 1;
  }
  const std::size_t length = byte >= 0xF8   ? 0
                             : byte >= 0xF0 ? 4
                             : byte >= 0xE0 ? 3
                             : byte >= 0xC0 ? 2
                                            : 0;
  if (length == 0 || length > text.size()) {
    return 0;
  }
  char32_t code = byte & (0x7FU >> length);
  for (std::size_t k = 1; k < length; ++k) {
    if (!continues(text[k])) {
      return 0;
    }
    code = (code << 6) | (static_cast<unsigned char>(text[k]) & 0x3FU);
  }
  constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
  const bool valid = code >= kLeast[length] && code <= 0x10FFFF &&
                     !(code >= 0xD800 && code <= 0xDFFF) && code != 0xFFFE && code != 0xFFFF;
  return valid ? length : 0;
}

}  // namespace

std::string cleaned(std::string_view text, bool lines) {
  std::string out;
  for (std::size_t i = 0; i < text.size();) {
    if (lines && text.substr(i, 2) == "\r\n") {
      ++i;
    }
    const std::size_t length = characterAt(text.substr(i), lines);
    if (length == 0) {
      out += "\xEF\xBF\xBD";
      ++i;
    } else {
      out.append(text, i, length);
      i += length;
    }
  }
  return out;
}

std::size_t columnsOf(std::string_view text) {
  return static_cast<std::size_t>(
      std::count_if(text.begin(), text.end(), [](char c) { return !continues(c); }));
}

std::string fitted(std::string_view text, std::size_t columns) {
  if (columnsOf(text) <= columns) {
    return std::string(text);
  }
  std::string out;
  std::size_t kept = 0;
  for (std::size_t i = 0; i < text.size() && kept + 1 < columns; ++i) {
    out += text[i];
    if (i + 1 == text.size() || !continues(text[i + 1])) {
      ++kept;
    }
  }
  return out + "\xE2\x80\xA6";
}

}  // namespace timeline
