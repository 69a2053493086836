#ifndef COUNTED_STRING_TIMELINE_TEXT_HPP
#define COUNTED_STRING_TIMELINE_TEXT_HPP

// Text as the pictures show it: valid UTF-8 that XML allows, its control
// characters escaped, measured and cut in the columns of a terminal.

#include <cstddef>
#include <string>
#include <string_view>

namespace timeline {

// `text` as valid UTF-8 that XML allows: a byte that is no character of
// UTF-8 or that XML does not allow becomes U+FFFD; a control character, C0's
// (but a tab, and line ends where `lines`), DEL and C1's, is shown as its
// escape, "\x1B", "\x7F", "\u0085". Where `lines`, a CR before a line end
// goes.
std::string cleaned(std::string_view text, bool lines = false);

// Whether `text` is UTF-8 throughout: every byte part of a character, none
// a surrogate or beyond U+10FFFF.
bool isUtf8(std::string_view text);

// The columns that UTF-8 `text` takes on a terminal: two for each wide
// character of East Asia (a Chinese one among them), one for any other and
// for each byte that is no character. The one measure of the pictures: the
// text picture's columns, and the SVG's pixels for its labels.
std::size_t columnsOf(std::string_view text);

// UTF-8 `text` cut to at most `columns` columns, with "…" as the last
// where it was cut; never inside a character.
std::string fitted(std::string_view text, std::size_t columns);

}  // namespace timeline

#endif  // COUNTED_STRING_TIMELINE_TEXT_HPP
