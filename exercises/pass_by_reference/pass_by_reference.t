The program greets Ann and Bob: two strings built from text (构造函数), then
a greeting for each. `greet` only reads the name it is given, so the target
copies no string at all: no 复制构造函数执行..., no operator[]const执行.

How often each line is written:

  $ pass_by_reference | iconv -f "$TRACE_ENCODING" -t UTF-8 | sort | uniq -c
        1 hello, Ann
        1 hello, Bob
        2 构造函数

And line by line:

  $ pass_by_reference | iconv -f "$TRACE_ENCODING" -t UTF-8
  构造函数
  构造函数
  hello, Ann
  hello, Bob
