#ifndef COUNTED_STRING_TRACE_TEXTS_HPP
#define COUNTED_STRING_TRACE_TEXTS_HPP

#include <string_view>

// The six trace lines that `counted::String` writes, one per working operation,
// and the words that `counted::MovableString` adds: its lines are these words,
// followed by which string each line is about (" #3") and, for a copy or a
// move, which string it came from (" #3 ← #1"), then a newline.
//
// There are three sets of them: Chinese in GBK (code page 936), Chinese in
// UTF-8, and English in plain ASCII, each line saying what its Chinese line
// says. The Chinese lines are spelled as byte escapes, one per Chinese
// character with the character in the comment beside it, so that every
// compiler emits the same bytes whatever its execution character set. The
// build picks the set that counted::trace names: GBK by default, UTF-8 when
// COUNTED_STRING_TRACE_UTF8 is 1, English when COUNTED_STRING_TRACE_ENGLISH
// is 1. A reader of traces, such as the timeline, knows all three.
namespace counted::trace {

namespace english {

inline constexpr std::string_view kDefaultConstructor = "default constructor\n";
inline constexpr std::string_view kTextConstructor = "text constructor\n";
inline constexpr std::string_view kCopyConstructor = "copy constructor\n";
inline constexpr std::string_view kIndex = "operator[]\n";
inline constexpr std::string_view kConstIndex = "operator[] const\n";
inline constexpr std::string_view kAssign = "copy assignment\n";

// The words of MovableString's own lines, without the newline.
inline constexpr std::string_view kMoveConstructor = "move constructor";
inline constexpr std::string_view kMoveAssign = "move assignment";
inline constexpr std::string_view kDestructor = "destructor";
inline constexpr std::string_view kSwap = "swap";
// " <- #", between a string's number and its source's
inline constexpr std::string_view kFrom = " <- #";

}  // namespace english

namespace utf8 {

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

// The words of MovableString's own lines, without the newline.
// 移动构造函数执行...
inline constexpr std::string_view kMoveConstructor =
    "\xE7\xA7\xBB"  // 移
    "\xE5\x8A\xA8"  // 动
    "\xE6\x9E\x84"  // 构
    "\xE9\x80\xA0"  // 造
    "\xE5\x87\xBD"  // 函
    "\xE6\x95\xB0"  // 数
    "\xE6\x89\xA7"  // 执
    "\xE8\xA1\x8C"  // 行
    "...";
// operator=移动执行...
inline constexpr std::string_view kMoveAssign =
    "operator="
    "\xE7\xA7\xBB"  // 移
    "\xE5\x8A\xA8"  // 动
    "\xE6\x89\xA7"  // 执
    "\xE8\xA1\x8C"  // 行
    "...";
// 析构函数
inline constexpr std::string_view kDestructor =
    "\xE6\x9E\x90"   // 析
    "\xE6\x9E\x84"   // 构
    "\xE5\x87\xBD"   // 函
    "\xE6\x95\xB0";  // 数
// swap执行
inline constexpr std::string_view kSwap =
    "swap"
    "\xE6\x89\xA7"   // 执
    "\xE8\xA1\x8C";  // 行
// " ← #", between a string's number and its source's
inline constexpr std::string_view kFrom = " \xE2\x86\x90 #";  // ←

}  // namespace utf8

namespace gbk {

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

// The words of MovableString's own lines, without the newline.
// 移动构造函数执行...
inline constexpr std::string_view kMoveConstructor =
    "\xD2\xC6"  // 移
    "\xB6\xAF"  // 动
    "\xB9\xB9"  // 构
    "\xD4\xEC"  // 造
    "\xBA\xAF"  // 函
    "\xCA\xFD"  // 数
    "\xD6\xB4"  // 执
    "\xD0\xD0"  // 行
    "...";
// operator=移动执行...
inline constexpr std::string_view kMoveAssign =
    "operator="
    "\xD2\xC6"  // 移
    "\xB6\xAF"  // 动
    "\xD6\xB4"  // 执
    "\xD0\xD0"  // 行
    "...";
// 析构函数
inline constexpr std::string_view kDestructor =
    "\xCE\xF6"   // 析
    "\xB9\xB9"   // 构
    "\xBA\xAF"   // 函
    "\xCA\xFD";  // 数
// swap执行
inline constexpr std::string_view kSwap =
    "swap"
    "\xD6\xB4"   // 执
    "\xD0\xD0";  // 行
// " ← #", between a string's number and its source's
inline constexpr std::string_view kFrom = " \xA1\xFB #";  // ←

}  // namespace gbk

// The build's own set.
#if COUNTED_STRING_TRACE_ENGLISH
using namespace english;
#elif COUNTED_STRING_TRACE_UTF8
using namespace utf8;
#else
using namespace gbk;
#endif

// The mark before the number of the string a MovableString line is about.
inline constexpr std::string_view kNumber = " #";

// `line` without its newline: the words that MovableString shares with String.
constexpr std::string_view wordsOf(std::string_view line) {
  return line.substr(0, line.size() - 1);
}

}  // namespace counted::trace

#endif  // COUNTED_STRING_TRACE_TEXTS_HPP
