The program builds the labels `a` ("Ann") and `b` ("Bob"), assigns `b` to
`a`, and then `a` to itself, through a reference. A label announces each
buffer it makes (new char[] for ...) and releases (delete[] of ...). The
target makes three buffers and releases all three: `a = b;` makes a buffer
for the copy of "Bob" and releases the one that held "Ann"; `a = itself;`
makes and releases nothing; at the end each label releases its own.

The program runs once, on its own, so that a crash would show here, and its
output is kept in the file `output`, as UTF-8:

  $ copy_assignment > raw
  $ iconv -c -f "$TRACE_ENCODING" -t UTF-8 < raw > output

How often each line is written:

  $ sort output | uniq -c
        1 -- a = b;
        1 -- a = itself;
        1 a is Bob, b is Bob
        1 delete[] of Ann
        2 delete[] of Bob
        1 new char[] for Ann
        2 new char[] for Bob

And line by line:

  $ cat output
  new char[] for Ann
  new char[] for Bob
  -- a = b;
  new char[] for Bob
  delete[] of Ann
  -- a = itself;
  a is Bob, b is Bob
  delete[] of Bob
  delete[] of Bob
