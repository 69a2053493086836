The program builds two strings, "left" (#1) and "right" (#2), exchanges
their texts and prints them. The target exchanges the two strings' buffers
in one step, one swap执行 line, and nothing else: no string copied
(复制构造函数执行..., operator=执行...) or moved (移动构造函数执行...,
operator=移动执行...), no character read, no third string (#3).

The program runs once, on its own, so that a crash would show here, and its
output is kept in the file `output`, as UTF-8:

  $ swap > raw
  $ iconv -c -f "$TRACE_ENCODING" -t UTF-8 < raw > output

How often each line is written, the numbers of the strings left out:

  $ sed 's/ #.*//' output | sort | uniq -c
        1 left holds right, right holds left
        1 swap执行
        2 构造函数
        2 析构函数

And line by line, with the numbers:

  $ cat output
  构造函数 #1
  构造函数 #2
  swap执行 #1 #2
  left holds right, right holds left
  析构函数 #2
  析构函数 #1
