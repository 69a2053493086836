counted-string-copy-cost repeats one kind of copy COUNT times on a text of
LENGTH characters, with std::cout discarded, for callgrind to count. A good
command line writes nothing at all; the longest text the type holds is a good
LENGTH.

  $ counted-string-copy-cost assign 65535 2

Anything else is refused, with what is wrong and the usage line on standard
error, nothing on standard output, and status 2. An unknown mode:

  $ counted-string-copy-cost copy 11 2
  counted-string-copy-cost: unknown mode 'copy'
  usage: counted-string-copy-cost assign|construct|floor|move LENGTH COUNT
  [2]

LENGTH and COUNT are whole decimal numbers, with no sign and nothing after the
digits; LENGTH is at most 65535, COUNT at most the largest std::size_t.

  $ counted-string-copy-cost assign eleven 2
  counted-string-copy-cost: LENGTH is not a whole number from 0 to 65535: 'eleven'
  usage: counted-string-copy-cost assign|construct|floor|move LENGTH COUNT
  [2]
  $ counted-string-copy-cost assign -1 2
  counted-string-copy-cost: LENGTH is not a whole number from 0 to 65535: '-1'
  usage: counted-string-copy-cost assign|construct|floor|move LENGTH COUNT
  [2]
  $ counted-string-copy-cost floor +11 2
  counted-string-copy-cost: LENGTH is not a whole number from 0 to 65535: '+11'
  usage: counted-string-copy-cost assign|construct|floor|move LENGTH COUNT
  [2]
  $ counted-string-copy-cost assign 11x 2
  counted-string-copy-cost: LENGTH is not a whole number from 0 to 65535: '11x'
  usage: counted-string-copy-cost assign|construct|floor|move LENGTH COUNT
  [2]
  $ counted-string-copy-cost assign 65536 2
  counted-string-copy-cost: LENGTH is not a whole number from 0 to 65535: '65536'
  usage: counted-string-copy-cost assign|construct|floor|move LENGTH COUNT
  [2]
  $ counted-string-copy-cost assign 11 twice
  counted-string-copy-cost: COUNT is not a whole number: 'twice'
  usage: counted-string-copy-cost assign|construct|floor|move LENGTH COUNT
  [2]
  $ counted-string-copy-cost construct 11 -2
  counted-string-copy-cost: COUNT is not a whole number: '-2'
  usage: counted-string-copy-cost assign|construct|floor|move LENGTH COUNT
  [2]
  $ counted-string-copy-cost assign 11 2.0
  counted-string-copy-cost: COUNT is not a whole number: '2.0'
  usage: counted-string-copy-cost assign|construct|floor|move LENGTH COUNT
  [2]
  $ counted-string-copy-cost assign 11 18446744073709551616
  counted-string-copy-cost: COUNT is not a whole number: '18446744073709551616'
  usage: counted-string-copy-cost assign|construct|floor|move LENGTH COUNT
  [2]

It takes exactly three arguments.

  $ counted-string-copy-cost
  counted-string-copy-cost: expected 3 arguments, got 0
  usage: counted-string-copy-cost assign|construct|floor|move LENGTH COUNT
  [2]
  $ counted-string-copy-cost assign 11
  counted-string-copy-cost: expected 3 arguments, got 2
  usage: counted-string-copy-cost assign|construct|floor|move LENGTH COUNT
  [2]
  $ counted-string-copy-cost assign 11 2 2
  counted-string-copy-cost: expected 3 arguments, got 4
  usage: counted-string-copy-cost assign|construct|floor|move LENGTH COUNT
  [2]
