The program keeps three names in a vector that has room for them. The
target builds each name once, in the vector's own room: three constructions
from text (构造函数), and no copy (复制构造函数执行...) of any character
(operator[]const执行).

The program runs once, and its output is kept in the file `output`:

  $ emplace_back | iconv -f "$TRACE_ENCODING" -t UTF-8 > output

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
