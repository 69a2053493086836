#ifndef COUNTED_STRING_TRACE_TEXTS_HPP
#define COUNTED_STRING_TRACE_TEXTS_HPP

#include <string_view>

// The six trace lines that `counted::String` writes, one per working operation.
//
// They are spelled as byte escapes, one group per Chinese character with the
// character in the comment beside it, so that every compiler emits the same
// bytes whatever its execution character set. The build picks the encoding:
// GBK (code page 936) by default, UTF-8 when COUNTED_STRING_TRACE_UTF8 is 1.
namespace counted::trace {

#if COUNTED_STRING_TRACE_UTF8

// 默认构造函数
inline constexpr std::string_view kDefaultConstructor =
    "\xE9\xBB\x98" "\xE8\xAE\xA4" "\xE6\x9E\x84" "\xE9\x80\xA0" "\xE5\x87\xBD" "\xE6\x95\xB0" "\n";
// 构造函数
inline constexpr std::string_view kTextConstructor =
    "\xE6\x9E\x84" "\xE9\x80\xA0" "\xE5\x87\xBD" "\xE6\x95\xB0" "\n";
// 复制构造函数执行...
inline constexpr std::string_view kCopyConstructor =
    "\xE5\xA4\x8D" "\xE5\x88\xB6" "\xE6\x9E\x84" "\xE9\x80\xA0" "\xE5\x87\xBD" "\xE6\x95\xB0"
    "\xE6\x89\xA7" "\xE8\xA1\x8C" "...\n";
// operator[]执行
inline constexpr std::string_view kIndex = "operator[]" "\xE6\x89\xA7" "\xE8\xA1\x8C" "\n";
// operator[]const执行
inline constexpr std::string_view kConstIndex =
    "operator[]const" "\xE6\x89\xA7" "\xE8\xA1\x8C" "\n";
// operator=执行...
inline constexpr std::string_view kAssign = "operator=" "\xE6\x89\xA7" "\xE8\xA1\x8C" "...\n";

#else

// 默认构造函数
inline constexpr std::string_view kDefaultConstructor =
    "\xC4\xAC" "\xC8\xCF" "\xB9\xB9" "\xD4\xEC" "\xBA\xAF" "\xCA\xFD" "\n";
// 构造函数
inline constexpr std::string_view kTextConstructor = "\xB9\xB9" "\xD4\xEC" "\xBA\xAF" "\xCA\xFD" "\n";
// 复制构造函数执行...
inline constexpr std::string_view kCopyConstructor =
    "\xB8\xB4" "\xD6\xC6" "\xB9\xB9" "\xD4\xEC" "\xBA\xAF" "\xCA\xFD" "\xD6\xB4" "\xD0\xD0" "...\n";
// operator[]执行
inline constexpr std::string_view kIndex = "operator[]" "\xD6\xB4" "\xD0\xD0" "\n";
// operator[]const执行
inline constexpr std::string_view kConstIndex = "operator[]const" "\xD6\xB4" "\xD0\xD0" "\n";
// operator=执行...
inline constexpr std::string_view kAssign = "operator=" "\xD6\xB4" "\xD0\xD0" "...\n";

#endif

}  // namespace counted::trace

#endif  // COUNTED_STRING_TRACE_TEXTS_HPP
