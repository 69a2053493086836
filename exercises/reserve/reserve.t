The program puts five copies of `greeting` into a vector, and must copy
each of them once: five copy constructions (复制构造函数执行...), each
reading the two characters of "hi" (operator[]const执行), and nothing else.

The program runs once, on its own, so that a crash would show here, and its
output is kept in the file `output`, as UTF-8:

  $ reserve > raw
  $ iconv -c -f "$TRACE_ENCODING" -t UTF-8 < raw > output

How often each line is written:

  $ sort output | uniq -c
       10 operator[]const执行
        1 the vector holds 5 greetings
        5 复制构造函数执行...
        1 构造函数

And line by line, after the construction of `greeting` (构造函数):

  $ cat output
  构造函数
  复制构造函数执行...
  operator[]const执行
  operator[]const执行
  复制构造函数执行...
  operator[]const执行
  operator[]const执行
  复制构造函数执行...
  operator[]const执行
  operator[]const执行
  复制构造函数执行...
  operator[]const执行
  operator[]const执行
  复制构造函数执行...
  operator[]const执行
  operator[]const执行
  the vector holds 5 greetings
