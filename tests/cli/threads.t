Two threads each build and end 50 Strings and 50 MovableStrings of their own,
all writing to the one std::cout, which is synchronised with stdio, as it is
by default. Their lines interleave only as whole lines: each is one of the
lines the types write, and each is there as often as the threads wrote it.

  $ counted-string-threads | iconv -f "$TRACE_ENCODING" -t UTF-8 | sed 's/ #[0-9]*$//' | sort | uniq -c
      200 构造函数
      100 析构函数
