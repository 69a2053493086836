// Holds one warning on purpose, the one that its PROBE_ macro names, and is
// built only by warnings_as_errors.t, to show that each of the project's
// warning flags is on, and an error where the build says so. Without a
// PROBE_ macro it holds none.
#include <cstdio>

#if defined(PROBE_NON_VIRTUAL_DTOR)
struct Base {
  virtual void f() {}
  ~Base() = default;
};
#endif

#if defined(PROBE_UNUSED_PARAMETER)
static int unusedParameter(int unused) { return 0; }
#endif

int main(int argc, char** /*argv*/) {
  int result = argc > 1 ? 1 : 0;
#if defined(PROBE_UNUSED_VARIABLE)
  int unused = 0;
#elif defined(PROBE_UNUSED_PARAMETER)
  result = unusedParameter(argc);
#elif defined(PROBE_PEDANTIC)
  long long long_long = 0LL;
  result = static_cast<int>(sizeof(long_long)) > 0 ? 0 : 1;
  int array[0];
  (void)array;
#elif defined(PROBE_CONVERSION)
  short narrow = argc;
  result = narrow > 1 ? 1 : 0;
#elif defined(PROBE_SIGN_CONVERSION)
  unsigned int count = argc;
  result = count > 1U ? 1 : 0;
#elif defined(PROBE_SHADOW)
  {
    int result = 2;
    std::printf("%d\n", result);
  }
#elif defined(PROBE_OLD_STYLE_CAST)
  result = (int)(argc > 1);
#endif
  return result;
}
