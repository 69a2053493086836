The program makes a Person from the name "Ann" and prints it. The name is
built from text (构造函数 #1), and the Person keeps it in a member of its own
(#2). The target moves the name into the member (移动构造函数执行... #2 ← #1)
and copies no character (no 复制构造函数执行..., no operator[]const执行); the
string it moved from ends (析构函数 #1) when the Person is built, and the
member ends (析构函数 #2) with the Person.

The program runs once, on its own, so that a crash would show here, and its
output is kept in the file `output`, as UTF-8:

  $ sink_parameter > raw
  $ iconv -c -f "$TRACE_ENCODING" -t UTF-8 < raw > output

How often each line is written, the numbers of the strings left out:

  $ sed 's/ #.*//' output | sort | uniq -c
        1 this is Ann
        1 构造函数
        2 析构函数
        1 移动构造函数执行...

And line by line, with the numbers:

  $ cat output
  构造函数 #1
  移动构造函数执行... #2 ← #1
  析构函数 #1
  this is Ann
  析构函数 #2
