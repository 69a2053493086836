The program greets Ann and Bob: two strings built from text (构造函数), then
a greeting for each. `greet` only reads the name it is given, so the target
copies no string at all: no 复制构造函数执行..., no operator[]const执行.

The program runs once, on its own, so that a crash would show here, and its
output is kept in the file `output`, as UTF-8:

  $ pass_by_reference > raw
  $ iconv -c -f "$TRACE_ENCODING" -t UTF-8 < raw > output

How often each line is written:

  $ sort output | uniq -c
        1 hello, Ann
        1 hello, Bob
        2 构造函数

And line by line:

  $ cat output
  构造函数
  构造函数
  hello, Ann
  hello, Bob
