#ifndef COUNTED_STRING_TRACE_WORDS_HPP
#define COUNTED_STRING_TRACE_WORDS_HPP

// The words of the trace lines, the one table of them: for each operation
// that writes a line, its words, and the mark between a string's number and
// its source's.
//
// There are three sets: Chinese in GBK (code page 936), Chinese in UTF-8, and
// English in plain ASCII, each line saying what its Chinese line says. The
// Chinese words are spelled as byte escapes, one per Chinese character with
// the character in the comment beside it, so that every compiler emits the
// same bytes whatever its execution character set. Each entry ends in the
// newline that ends a String's line; trace_line.hpp builds the lines.

#include <array>
#include <cstddef>
#include <string_view>

namespace counted::trace {

// The operations that write a trace line. String's are the first three
// constructors, the copy assignment and both operator[] forms.
enum class Op : unsigned char {
  kDefault,     // built empty
  kText,        // built from a text
  kCopy,        // built as a copy
  kMove,        // built by a move
  kAssign,      // copy assignment
  kMoveAssign,  // move assignment
  kIndex,       // the modifiable operator[]
  kRead,        // the read-only operator[]
  kSwap,        // a MovableString's swap
  kEnd,         // a MovableString's end
};

// Every operation, in the order of Op.
inline constexpr std::array<Op, 10> kOps = {Op::kDefault, Op::kText,       Op::kCopy,  Op::kMove,
                                            Op::kAssign,  Op::kMoveAssign, Op::kIndex, Op::kRead,
                                            Op::kSwap,    Op::kEnd};

// The three sets of words.
enum class Words : unsigned char { kGbk, kUtf8, kEnglish };

// One set: each operation's words and newline, by Op, and the mark between a
// string's number and its source's, " ← #".
struct WordSet {
  Words words;
  std::array<std::string_view, kOps.size()> lines;
  std::string_view from;
};

inline constexpr std::array<WordSet, 3> kWordSets = {{
    {Words::kGbk,
     {
         // 默认构造函数
         "\xC4\xAC"  // 默
         "\xC8\xCF"  // 认
         "\xB9\xB9"  // 构
         "\xD4\xEC"  // 造
         "\xBA\xAF"  // 函
         "\xCA\xFD"  // 数
         "\n",
         // 构造函数
         "\xB9\xB9"  // 构
         "\xD4\xEC"  // 造
         "\xBA\xAF"  // 函
         "\xCA\xFD"  // 数
         "\n",
         // 复制构造函数执行...
         "\xB8\xB4"  // 复
         "\xD6\xC6"  // 制
         "\xB9\xB9"  // 构
         "\xD4\xEC"  // 造
         "\xBA\xAF"  // 函
         "\xCA\xFD"  // 数
         "\xD6\xB4"  // 执
         "\xD0\xD0"  // 行
         "...\n",
         // 移动构造函数执行...
         "\xD2\xC6"  // 移
         "\xB6\xAF"  // 动
         "\xB9\xB9"  // 构
         "\xD4\xEC"  // 造
         "\xBA\xAF"  // 函
         "\xCA\xFD"  // 数
         "\xD6\xB4"  // 执
         "\xD0\xD0"  // 行
         "...\n",
         // operator=执行...
         "operator="
         "\xD6\xB4"  // 执
         "\xD0\xD0"  // 行
         "...\n",
         // operator=移动执行...
         "operator="
         "\xD2\xC6"  // 移
         "\xB6\xAF"  // 动
         "\xD6\xB4"  // 执
         "\xD0\xD0"  // 行
         "...\n",
         // operator[]执行
         "operator[]"
         "\xD6\xB4"  // 执
         "\xD0\xD0"  // 行
         "\n",
         // operator[]const执行
         "operator[]const"
         "\xD6\xB4"  // 执
         "\xD0\xD0"  // 行
         "\n",
         // swap执行
         "swap"
         "\xD6\xB4"  // 执
         "\xD0\xD0"  // 行
         "\n",
         // 析构函数
         "\xCE\xF6"  // 析
         "\xB9\xB9"  // 构
         "\xBA\xAF"  // 函
         "\xCA\xFD"  // 数
         "\n",
     },
     " \xA1\xFB #"},  // ←
    {Words::kUtf8,
     {
         // 默认构造函数
         "\xE9\xBB\x98"  // 默
         "\xE8\xAE\xA4"  // 认
         "\xE6\x9E\x84"  // 构
         "\xE9\x80\xA0"  // 造
         "\xE5\x87\xBD"  // 函
         "\xE6\x95\xB0"  // 数
         "\n",
         // 构造函数
         "\xE6\x9E\x84"  // 构
         "\xE9\x80\xA0"  // 造
         "\xE5\x87\xBD"  // 函
         "\xE6\x95\xB0"  // 数
         "\n",
         // 复制构造函数执行...
         "\xE5\xA4\x8D"  // 复
         "\xE5\x88\xB6"  // 制
         "\xE6\x9E\x84"  // 构
         "\xE9\x80\xA0"  // 造
         "\xE5\x87\xBD"  // 函
         "\xE6\x95\xB0"  // 数
         "\xE6\x89\xA7"  // 执
         "\xE8\xA1\x8C"  // 行
         "...\n",
         // 移动构造函数执行...
         "\xE7\xA7\xBB"  // 移
         "\xE5\x8A\xA8"  // 动
         "\xE6\x9E\x84"  // 构
         "\xE9\x80\xA0"  // 造
         "\xE5\x87\xBD"  // 函
         "\xE6\x95\xB0"  // 数
         "\xE6\x89\xA7"  // 执
         "\xE8\xA1\x8C"  // 行
         "...\n",
         // operator=执行...
         "operator="
         "\xE6\x89\xA7"  // 执
         "\xE8\xA1\x8C"  // 行
         "...\n",
         // operator=移动执行...
         "operator="
         "\xE7\xA7\xBB"  // 移
         "\xE5\x8A\xA8"  // 动
         "\xE6\x89\xA7"  // 执
         "\xE8\xA1\x8C"  // 行
         "...\n",
         // operator[]执行
         "operator[]"
         "\xE6\x89\xA7"  // 执
         "\xE8\xA1\x8C"  // 行
         "\n",
         // operator[]const执行
         "operator[]const"
         "\xE6\x89\xA7"  // 执
         "\xE8\xA1\x8C"  // 行
         "\n",
         // swap执行
         "swap"
         "\xE6\x89\xA7"  // 执
         "\xE8\xA1\x8C"  // 行
         "\n",
         // 析构函数
         "\xE6\x9E\x90"  // 析
         "\xE6\x9E\x84"  // 构
         "\xE5\x87\xBD"  // 函
         "\xE6\x95\xB0"  // 数
         "\n",
     },
     " \xE2\x86\x90 #"},  // ←
    {Words::kEnglish,
     {
         "default constructor\n",
         "text constructor\n",
         "copy constructor\n",
         "move constructor\n",
         "copy assignment\n",
         "move assignment\n",
         "operator[]\n",
         "operator[] const\n",
         "swap\n",
         "destructor\n",
     },
     " <- #"},
}};

}  // namespace counted::trace

#endif  // COUNTED_STRING_TRACE_WORDS_HPP
