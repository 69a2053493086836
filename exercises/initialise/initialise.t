The program keeps a copy of `title`. The target builds the copy as a copy
from the start: one copy construction (复制构造函数执行..., then one
operator[]const执行 for each of the two characters of "Dr"), with no string
built empty (默认构造函数) and no assignment (operator=执行...).

The program runs once, on its own, so that a crash would show here, and its
output is kept in the file `output`, as UTF-8:

  $ initialise > raw
  $ iconv -c -f "$TRACE_ENCODING" -t UTF-8 < raw > output

How often each line is written:

  $ sort output | uniq -c
        2 operator[]const执行
        1 the copy holds Dr
        1 复制构造函数执行...
        1 构造函数

And line by line, after the construction of `title` (构造函数):

  $ cat output
  构造函数
  复制构造函数执行...
  operator[]const执行
  operator[]const执行
  the copy holds Dr
