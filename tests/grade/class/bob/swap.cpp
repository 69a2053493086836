// Does not compile: a return without its value and its semicolon.
int main() { return }
