`s` is built from "hi" (构造函数). A std::vector<String> that is full gets a
larger buffer and copies every string into it, besides the new one: it would
move them only with a move constructor that cannot throw, and String has no
move constructor at all.

Before each push_back the program prints the vector's size and capacity.
The first push_back copies `s` into a new buffer of one. The second finds it
full: it copies `s` into a buffer of two, and the one string already held.
The third copies three strings into a buffer of four, the fourth finds room
and copies one, and the fifth copies five into a buffer of eight: twelve copy
constructions for five strings. With `reserve(5)` first, each push_back
copies only the string it is given: five in all.

The capacities follow the standard library's growth policy. libstdc++ and
libc++, the libraries this transcript is checked with, grow a full vector to
twice its size (to one, from empty); a library that grows by another factor
reallocates at other sizes and copies another number of times.

  $ vector_growth | iconv -f "$TRACE_ENCODING" -t UTF-8
  构造函数
  -- push_back: size 0, capacity 0
  复制构造函数执行...
  operator[]const执行
  operator[]const执行
  -- push_back: size 1, capacity 1
  复制构造函数执行...
  operator[]const执行
  operator[]const执行
  复制构造函数执行...
  operator[]const执行
  operator[]const执行
  -- push_back: size 2, capacity 2
  复制构造函数执行...
  operator[]const执行
  operator[]const执行
  复制构造函数执行...
  operator[]const执行
  operator[]const执行
  复制构造函数执行...
  operator[]const执行
  operator[]const执行
  -- push_back: size 3, capacity 4
  复制构造函数执行...
  operator[]const执行
  operator[]const执行
  -- push_back: size 4, capacity 4
  复制构造函数执行...
  operator[]const执行
  operator[]const执行
  复制构造函数执行...
  operator[]const执行
  operator[]const执行
  复制构造函数执行...
  operator[]const执行
  operator[]const执行
  复制构造函数执行...
  operator[]const执行
  operator[]const执行
  复制构造函数执行...
  operator[]const执行
  operator[]const执行
  -- reserve(5)
  -- push_back: size 0, capacity 5
  复制构造函数执行...
  operator[]const执行
  operator[]const执行
  -- push_back: size 1, capacity 5
  复制构造函数执行...
  operator[]const执行
  operator[]const执行
  -- push_back: size 2, capacity 5
  复制构造函数执行...
  operator[]const执行
  operator[]const执行
  -- push_back: size 3, capacity 5
  复制构造函数执行...
  operator[]const执行
  operator[]const执行
  -- push_back: size 4, capacity 5
  复制构造函数执行...
  operator[]const执行
  operator[]const执行
