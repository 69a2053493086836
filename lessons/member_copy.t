`a` is a Named whose member is built from `String("hi")`: one 构造函数, since
C++17 builds the member straight from that temporary, with no copy.

Named holds a String and declares no copy operations: the compiler's copy it
member by member. `Named b = a;` therefore runs String's copy constructor for
`b.name`, and that copy is deep: changing a character of `b.name`
(operator[]执行, the modifiable operator[]) leaves `a.name` as it was. A class
whose members manage themselves needs no copy operations of its own.

`Named c = std::move(b);` runs Named's defaulted move constructor, which
moves each member; String has no move constructor, so moving `b.name` copies
it, with one line per character.

  $ member_copy | iconv -f "$TRACE_ENCODING" -t UTF-8
  构造函数
  -- Named b = a;
  复制构造函数执行...
  operator[]const执行
  operator[]const执行
  -- b.name[0] = 'H';
  operator[]执行
  a holds hi, b holds Hi
  -- Named c = std::move(b);
  复制构造函数执行...
  operator[]const执行
  operator[]const执行
  c holds Hi
