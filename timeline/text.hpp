#ifndef COUNTED_STRING_TIMELINE_TEXT_HPP
#define COUNTED_STRING_TIMELINE_TEXT_HPP

// Text as the pictures show it: valid UTF-8 that XML allows, measured and cut
// by characters, and escaped for XML and HTML.

#include <cstddef>
#include <string>
#include <string_view>

namespace timeline {

// `text` as valid UTF-8 that XML allows: any other byte, control characters
// among them (but a tab, and line ends where `lines`), becomes U+FFFD. Where
// `lines`, a CR before a line end goes.
std::string cleaned(std::string_view text, bool lines = false);

// The number of characters of UTF-8 `text`.
std::size_t widthOf(std::string_view text);

// UTF-8 `text` cut to at most `width` characters, with "…" as the last where
// it was cut; never inside a character.
std::string fitted(std::string_view text, std::size_t width);

// `text` with &, <, > and " escaped, for XML and HTML.
std::string escaped(std::string_view text);

}  // namespace timeline

#endif  // COUNTED_STRING_TIMELINE_TEXT_HPP
