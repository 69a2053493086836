// Holds a warning on purpose, and is built only by warnings_as_errors.t, to
// show that the project's warnings are errors where the build says so.
int main() {
  int unused = 0;
  return 0;
}
