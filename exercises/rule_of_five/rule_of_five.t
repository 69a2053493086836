The program puts two couples into a vector, each holding two strings. The
vector has room for one, so the second makes it grow, and the first couple
goes into the larger buffer. The target moves it there, member by member
(移动构造函数执行... #5 ← #1 and #6 ← #2), copies no character, and ends the
couple it moved from (-- a couple ends, 析构函数 #2 and #1). `Couple kept =
couples[0];` copies a couple, member by member, and `kept = couples[1];`
assigns it another, so a couple can be copied still. Then the couples end,
the last first, each with its line and its two strings, and `kept` last.

The program runs once, on its own, so that a crash would show here, and its
output is kept in the file `output`, as UTF-8:

  $ rule_of_five > raw
  $ iconv -c -f "$TRACE_ENCODING" -t UTF-8 < raw > output

How often each line is written, the numbers of the strings left out:

  $ sed 's/ #.*//' output | sort | uniq -c
        1 -- Couple kept = couples[0]; kept = couples[1];
        4 -- a couple ends
        1 -- kept ends
        1 -- the couples end, the last first
        1 -- the first couple
        1 -- the second couple
        2 operator=执行...
        9 operator[]const执行
        2 复制构造函数执行...
        4 构造函数
        8 析构函数
        2 移动构造函数执行...

And line by line, with the numbers:

  $ cat output
  -- the first couple
  构造函数 #1
  构造函数 #2
  -- the second couple
  构造函数 #3
  构造函数 #4
  移动构造函数执行... #5 ← #1
  移动构造函数执行... #6 ← #2
  -- a couple ends
  析构函数 #2
  析构函数 #1
  -- Couple kept = couples[0]; kept = couples[1];
  复制构造函数执行... #7 ← #5
  operator[]const执行 #5
  operator[]const执行 #5
  operator[]const执行 #5
  复制构造函数执行... #8 ← #6
  operator[]const执行 #6
  operator[]const执行 #6
  operator=执行... #7 ← #3
  operator[]const执行 #3
  operator[]const执行 #3
  operator=执行... #8 ← #4
  operator[]const执行 #4
  operator[]const执行 #4
  -- the couples end, the last first
  -- a couple ends
  析构函数 #4
  析构函数 #3
  -- a couple ends
  析构函数 #6
  析构函数 #5
  -- kept ends
  -- a couple ends
  析构函数 #8
  析构函数 #7
