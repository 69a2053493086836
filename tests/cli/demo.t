The demo builds three strings and assigns two of them in turn to a third,
built empty, printing that string after each assignment. Every operation of
the string type that does work first writes its trace line, in the build's
encoding (GBK unless it was built for UTF-8), so iconv shows them here as they
read.

Line 1 is the construction of s1 from "hello world" and line 2 that of s2,
empty. Line 3 is `s2 = s1`, and lines 4 to 14 are the 11 characters it copies,
each read through the read-only operator[]. Line 15, "hello world", is the
first line that main writes itself. Then s3 is built from "name" (16),
`s2 = s3` copies its 4 characters (17 to 21), and main prints s2 again (22).
Nothing follows: the strings end without a word, and the status is 0.

  $ counted-string-demo | iconv -f "$TRACE_ENCODING" -t UTF-8
  构造函数
  默认构造函数
  operator=执行...
  operator[]const执行
  operator[]const执行
  operator[]const执行
  operator[]const执行
  operator[]const执行
  operator[]const执行
  operator[]const执行
  operator[]const执行
  operator[]const执行
  operator[]const执行
  operator[]const执行
  hello world
  构造函数
  operator=执行...
  operator[]const执行
  operator[]const执行
  operator[]const执行
  operator[]const执行
  name

It ignores its command line: given arguments, even ones that look like
options, it writes the same bytes.

  $ counted-string-demo > plain.out
  $ counted-string-demo --help -L -v "two words" 名字 | cmp - plain.out
