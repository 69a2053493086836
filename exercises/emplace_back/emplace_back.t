The program keeps three names in a vector that has room for them. The
target builds each name once, in the vector's own room: three constructions
from text (构造函数), and no copy (复制构造函数执行...) of any character
(operator[]const执行).

The program runs once, on its own, so that a crash would show here, and its
output is kept in the file `output`, as UTF-8:

  $ emplace_back > raw
  $ iconv -c -f "$TRACE_ENCODING" -t UTF-8 < raw > output

How often each line is written:

  $ sort output | uniq -c
        1 the vector holds 3 names
        3 构造函数

And line by line:

  $ cat output
  构造函数
  构造函数
  构造函数
  the vector holds 3 names
