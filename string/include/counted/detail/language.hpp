#ifndef COUNTED_DETAIL_LANGUAGE_HPP
#define COUNTED_DETAIL_LANGUAGE_HPP

// The library is C++17: an older compile stops here, with a message that
// says so, rather than at the first C++17 feature it meets.
#if (defined(_MSVC_LANG) ? _MSVC_LANG : __cplusplus) < 201703L
#error "counted-string needs C++17 or later: compile with -std=c++17 (MSVC: /std:c++17)"
#endif

#endif  // COUNTED_DETAIL_LANGUAGE_HPP
