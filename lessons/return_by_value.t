Returning a string by value need not copy it.

`temporary()` returns `String("hi")`, a prvalue: C++17 guarantees that it is
built once, straight into `a`, so one 构造函数 ("constructor") is all.

`namedLocal()` returns a named local string. The language allows the copy to
be left out here (named return value optimisation) but does not require it;
g++ and clang, the compilers this transcript is checked with, leave it out
even without optimisation, so again one 构造函数. Another compiler may copy.

`parameter(String("hi"))` returns its by-value parameter. The argument is
built in place (构造函数), but a parameter cannot be built in the caller's
variable, so returning it needs a constructor. A move constructor would serve,
if String had one; it has none, so the copy constructor runs, with one line
per character.

  $ return_by_value | iconv -f "$TRACE_ENCODING" -t UTF-8
  -- String a = temporary();
  构造函数
  -- String b = namedLocal();
  构造函数
  -- String c = parameter(String("hi"));
  构造函数
  复制构造函数执行...
  operator[]const执行
  operator[]const执行
