A sanitized build stops at the first undefined behaviour, rather than
reporting it and going on, and at an implicit conversion that truncates an
integer, where 16-bit lengths and indexes would go wrong quietly. Here a
program built as the project's programs are does each once, with the
sanitizers' options that the report's form depends on set here, so that a
user's own (a stack trace asked for, say) do not change it:

  $ export UBSAN_OPTIONS=halt_on_error=0:print_stacktrace=0:print_summary=1:exitcode=1 ASAN_OPTIONS=
  $ counted-string-undefined overflow
  *: runtime error: signed integer overflow: 2147483647 + 2 cannot be represented in type 'int' (glob)
  SUMMARY: UndefinedBehaviorSanitizer: undefined-behavior * (glob)
  [1]
  $ counted-string-undefined truncation
  *: runtime error: implicit conversion from type 'std::uint32_t' (aka 'unsigned int') of value 70000 (32-bit, unsigned) to type 'const std::uint16_t' (aka 'const unsigned short') changed the value to 4464 (16-bit, unsigned) (glob)
  SUMMARY: UndefinedBehaviorSanitizer: undefined-behavior * (glob)
  [1]
