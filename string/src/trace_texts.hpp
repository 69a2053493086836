#ifndef COUNTED_STRING_TRACE_TEXTS_HPP
#define COUNTED_STRING_TRACE_TEXTS_HPP

#include <string_view>

// The six trace lines that `counted::String` writes, one per working operation.
//
// They are spelled as byte escapes, one per Chinese character with the
// character in the comment beside it, so that every compiler emits the same
// bytes whatever its execution character set. The build picks the encoding:
// GBK (code page 936) by default, UTF-8 when COUNTED_STRING_TRACE_UTF8 is 1.
namespace counted::trace {

#if COUNTED_STRING_TRACE_UTF8

// 默认构造函数
inline constexpr std::string_view kDefaultConstructor =
    "\xE9\xBB\x98"  // 默
    "\xE8\xAE\xA4"  // 认
    "\xE6\x9E\x84"  // 构
    "\xE9\x80\xA0"  // 造
    "\xE5\x87\xBD"  // 函
    "\xE6\x95\xB0"  // 数
    "\n";
// 构造函数
inline constexpr std::string_view kTextConstructor =
    "\xE6\x9E\x84"  // 构
    "\xE9\x80\xA0"  // 造
    "\xE5\x87\xBD"  // 函
    "\xE6\x95\xB0"  // 数
    "\n";
// 复制构造函数执行...
inline constexpr std::string_view kCopyConstructor =
    "\xE5\xA4\x8D"  // 复
    "\xE5\x88\xB6"  // 制
    "\xE6\x9E\x84"  // 构
    "\xE9\x80\xA0"  // 造
    "\xE5\x87\xBD"  // 函
    "\xE6\x95\xB0"  // 数
    "\xE6\x89\xA7"  // 执
    "\xE8\xA1\x8C"  // 行
    "...\n";
// operator[]执行
inline constexpr std::string_view kIndex =
    "operator[]"
    "\xE6\x89\xA7"  // 执
    "\xE8\xA1\x8C"  // 行
    "\n";
// operator[]const执行
inline constexpr std::string_view kConstIndex =
    "operator[]const"
    "\xE6\x89\xA7"  // 执
    "\xE8\xA1\x8C"  // 行
    "\n";
// operator=执行...
inline constexpr std::string_view kAssign =
    "operator="
    "\xE6\x89\xA7"  // 执
    "\xE8\xA1\x8C"  // 行
    "...\n";

#else

// 默认构造函数
inline constexpr std::string_view kDefaultConstructor =
    "\xC4\xAC"  // 默
    "\xC8\xCF"  // 认
    "\xB9\xB9"  // 构
    "\xD4\xEC"  // 造
    "\xBA\xAF"  // 函
    "\xCA\xFD"  // 数
    "\n";
// 构造函数
inline constexpr std::string_view kTextConstructor =
    "\xB9\xB9"  // 构
    "\xD4\xEC"  // 造
    "\xBA\xAF"  // 函
    "\xCA\xFD"  // 数
    "\n";
// 复制构造函数执行...
inline constexpr std::string_view kCopyConstructor =
    "\xB8\xB4"  // 复
    "\xD6\xC6"  // 制
    "\xB9\xB9"  // 构
    "\xD4\xEC"  // 造
    "\xBA\xAF"  // 函
    "\xCA\xFD"  // 数
    "\xD6\xB4"  // 执
    "\xD0\xD0"  // 行
    "...\n";
// operator[]执行
inline constexpr std::string_view kIndex =
    "operator[]"
    "\xD6\xB4"  // 执
    "\xD0\xD0"  // 行
    "\n";
// operator[]const执行
inline constexpr std::string_view kConstIndex =
    "operator[]const"
    "\xD6\xB4"  // 执
    "\xD0\xD0"  // 行
    "\n";
// operator=执行...
inline constexpr std::string_view kAssign =
    "operator="
    "\xD6\xB4"  // 执
    "\xD0\xD0"  // 行
    "...\n";

#endif

}  // namespace counted::trace

#endif  // COUNTED_STRING_TRACE_TEXTS_HPP
