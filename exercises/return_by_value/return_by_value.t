The program gets a greeting from a function and prints it. The target:
one string (#1), built from text straight where `main` keeps it (构造函数
#1), printed, and ended (析构函数 #1) as `main` returns: no string built
empty (默认构造函数), no move (移动构造函数执行..., operator=移动执行...),
and no temporary that ends early.

The program runs once, on its own, so that a crash would show here, and its
output is kept in the file `output`, as UTF-8:

  $ return_by_value > raw
  $ iconv -c -f "$TRACE_ENCODING" -t UTF-8 < raw > output

How often each line is written, the numbers of the strings left out:

  $ sed 's/ #.*//' output | sort | uniq -c
        1 hello
        1 构造函数
        1 析构函数

And line by line, with the numbers:

  $ cat output
  构造函数 #1
  hello
  析构函数 #1
