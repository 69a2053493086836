Initialising a string from another and assigning one to another both copy
the characters, but they are not the same work.

`a` is built from "hi" (构造函数, "constructor"). `String b(a);` and
`String c = a;` are both copy constructions: 复制构造函数执行... ("copy
constructor executing"), then one operator[]const执行 for each of the two
characters read from `a`. (The two forms differ only where a constructor is
explicit: `String e = "hi";` would not compile, since the text constructor
is.) `String d; d = a;` first builds `d` empty, with 默认构造函数 ("default
constructor") and a one-byte buffer of its own; the assignment,
operator=执行..., then copies the same two characters into a new buffer and
releases that first one. Prefer initialising: it makes one buffer, where
default construction and assignment make two.

  $ initialise_or_assign | iconv -f "$TRACE_ENCODING" -t UTF-8
  构造函数
  -- String b(a);
  复制构造函数执行...
  operator[]const执行
  operator[]const执行
  -- String c = a;
  复制构造函数执行...
  operator[]const执行
  operator[]const执行
  -- String d; d = a;
  默认构造函数
  operator=执行...
  operator[]const执行
  operator[]const执行
