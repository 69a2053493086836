#include "text.hpp"

#include <cstdio>
#include <utility>

namespace timeline {
namespace {

bool continues(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

// The character at the start of UTF-8 `text` and its length in bytes, or a
// length of 0 where it is none (a byte alone, a form too long, a surrogate,
// or beyond U+10FFFF).
std::size_t characterAt(std::string_view text, char32_t& code) {
  const auto byte = static_cast<unsigned char>(text[0]);
  if (byte < 0x80) {
    code = byte;
    return 1;
  }
  const std::size_t length = byte >= 0xF8   ? 0
                             : byte >= 0xF0 ? 4
                             : byte >= 0xE0 ? 3
                             : byte >= 0xC0 ? 2
                                            : 0;
  if (length == 0 || length > text.size()) {
    return 0;
  }
  code = byte & (0x7FU >> length);
  for (std::size_t k = 1; k < length; ++k) {
    if (!continues(text[k])) {
      return 0;
    }
    code = (code << 6) | (static_cast<unsigned char>(text[k]) & 0x3FU);
  }
  constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
  const bool valid =
      code >= kLeast[length] && code <= 0x10FFFF && !(code >= 0xD800 && code <= 0xDFFF);
  return valid ? length : 0;
}

// The same, but for U+FFFE and U+FFFF, which XML does not allow.
std::size_t decoded(std::string_view text, char32_t& code) {
  const std::size_t length = characterAt(text, code);
  return code != 0xFFFE && code != 0xFFFF ? length : 0;
}

// A control character, which a picture shows escaped: C0's, but a tab, DEL,
// and C1's.
bool control(char32_t code) {
  return (code < 0x20 && code != '\t') || (code >= 0x7F && code < 0xA0);
}

// The columns that `code` takes on a terminal: 2 for the wide and the
// full-width characters of East Asia (Unicode's East Asian Width W and F:
// Hangul's leading consonants, CJK's punctuation, kana and ideographs, the
// Yi syllables, Hangul's syllables, the full-width forms and the emoji), 1
// for any other.
std::size_t widthOf(char32_t code) {
  constexpr std::pair<char32_t, char32_t> kWide[] = {
      {0x1100, 0x115F},   {0x2E80, 0x303E},   {0x3041, 0x33FF},  {0x3400, 0x4DBF},
      {0x4E00, 0x9FFF},   {0xA000, 0xA4CF},   {0xAC00, 0xD7A3},  {0xF900, 0xFAFF},
      {0xFE30, 0xFE4F},   {0xFF00, 0xFF60},   {0xFFE0, 0xFFE6},  {0x1F300, 0x1F64F},
      {0x1F900, 0x1F9FF}, {0x20000, 0x2FFFD}, {0x30000, 0x3FFFD}};
  for (const auto& [first, last] : kWide) {
    if (code >= first && code <= last) {
      return 2;
    }
  }
  return 1;
}

// The columns of the character at the start of `text`, and its length.
std::size_t columnsAt(std::string_view text, std::size_t& length) {
  char32_t code = 0;
  length = decoded(text, code);
  if (length == 0) {
    length = 1;
    return 1;
  }
  return widthOf(code);
}

}  // namespace

std::string cleaned(std::string_view text, bool lines) {
  std::string out;
  for (std::size_t i = 0; i < text.size();) {
    if (lines && text.substr(i, 2) == "\r\n") {
      ++i;
    }
    char32_t code = 0;
    const std::size_t length = decoded(text.substr(i), code);
    if (length == 0) {
      out += "\xEF\xBF\xBD";
      ++i;
      continue;
    }
    if (control(code) && !(lines && code == '\n')) {
      char escape[8];
      std::snprintf(escape, sizeof escape, code < 0x80 ? "\\x%02X" : "\\u%04X",
                    static_cast<unsigned>(code));
      out += escape;
    } else {
      out.append(text, i, length);
    }
    i += length;
  }
  return out;
}

bool isUtf8(std::string_view text) {
  char32_t code = 0;
  for (std::size_t i = 0, length = 0; i < text.size(); i += length) {
    length = characterAt(text.substr(i), code);
    if (length == 0) {
      return false;
    }
  }
  return true;
}

std::size_t columnsOf(std::string_view text) {
  std::size_t columns = 0;
  for (std::size_t i = 0, length = 0; i < text.size(); i += length) {
    columns += columnsAt(text.substr(i), length);
  }
  return columns;
}

std::string fitted(std::string_view text, std::size_t columns) {
  if (columnsOf(text) <= columns) {
    return std::string(text);
  }
  std::string out;
  std::size_t kept = 0;
  for (std::size_t i = 0, length = 0; i < text.size(); i += length) {
    const std::size_t width = columnsAt(text.substr(i), length);
    if (kept + width + 1 > columns) {  // and the "…"
      break;
    }
    out.append(text, i, length);
    kept += width;
  }
  return out + "\xE2\x80\xA6";
}

}  // namespace timeline
