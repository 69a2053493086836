#ifndef COUNTED_STRING_TIMELINE_TEXT_HPP
#define COUNTED_STRING_TIMELINE_TEXT_HPP

// Text as the pictures show it: valid UTF-8 that XML allows, measured and cut
// in the columns of a terminal, a character each.

#include <cstddef>
#include <string>
#include <string_view>

namespace timeline {

// `text` as valid UTF-8 that XML allows: any other byte, control characters
// among them (but a tab, and line ends where `lines`), becomes U+FFFD. Where
// `lines`, a CR before a line end goes.
std::string cleaned(std::string_view text, bool lines = false);

// The columns that UTF-8 `text` takes on a terminal: one for each character.
std::size_t columnsOf(std::string_view text);

// UTF-8 `text` cut to at most `columns` characters, with "…" as the last
// where it was cut; never inside a character.
std::string fitted(std::string_view text, std::size_t columns);

}  // namespace timeline

#endif  // COUNTED_STRING_TIMELINE_TEXT_HPP
