Shallow owns a buffer: its constructor allocates it with new[] and its
destructor releases it with delete[]. It declares no copy constructor and no
copy assignment, so the compiler writes them, and they copy each member as
it is: for the pointer `text`, the address, not the characters. After
`Shallow b = a;` the two objects own one buffer, so a change through `b`
shows in `a`, although `a` is const: both hold "Hi". This is the shallow
copy of the README's rule-of-three pictures, and the reason String writes
its own copy operations.

When `b` ends, its destructor releases the buffer; when `a` ends, its
destructor releases the same buffer again. That is undefined behaviour: the
program may crash there, or later, or seem to work, so it is run here only
under valgrind. valgrind catches every release, lets the first one through
and reports the second as an invalid free, with three stacks: where it
happened (in `~Shallow`, as `a` ends at the close of its block, line 47),
where the block had already been released (`b` ending, line 45), and where
it was allocated (Shallow's constructor, building `a` at line 37). It does
not release the block a second time, so the program goes on to its end and
exits with status 0. (--quiet keeps valgrind's report to the errors;
--trace-children=yes lets it follow the program through the small script
that starts it here.)

sed keeps valgrind's words and hides only what is not the same from run to
run or from build to build: the process id at the start of valgrind's lines,
the addresses, and the folders before file names, which differ between
compilers and between systems. The report's last line, its prefix alone,
loses the space after the prefix.

  $ valgrind --quiet --trace-children=yes shallow_copy 2>&1 |
  > sed -E -e 's/^==[0-9]+==/==pid==/' -e 's/ $//' -e 's/0x[0-9a-fA-F]+/0x.../g' -e 's|\((in )?[^()]*/|(\1|'
  -- Shallow b = a;
  -- b[0] = 'H';
  a holds Hi, b holds Hi
  -- b ends
  -- a ends
  ==pid== Invalid free() / delete / delete[] / realloc()
  ==pid==    at 0x...: operator delete[](void*) (in vgpreload_memcheck-*.so) (glob)
  ==pid==    by 0x...: (anonymous namespace)::Shallow::~Shallow() (shallow_copy.cpp:21)
  ==pid==    by 0x...: main (shallow_copy.cpp:47)
  ==pid==  Address 0x... is 0 bytes inside a block of size 3 free'd
  ==pid==    at 0x...: operator delete[](void*) (in vgpreload_memcheck-*.so) (glob)
  ==pid==    by 0x...: (anonymous namespace)::Shallow::~Shallow() (shallow_copy.cpp:21)
  ==pid==    by 0x...: main (shallow_copy.cpp:45)
  ==pid==  Block was alloc'd at
  ==pid==    at 0x...: operator new[](unsigned *) (in vgpreload_memcheck-*.so) (glob)
  ==pid==    by 0x...: (anonymous namespace)::Shallow::Shallow(char const*) (shallow_copy.cpp:18)
  ==pid==    by 0x...: main (shallow_copy.cpp:37)
  ==pid==
  -- main goes on
