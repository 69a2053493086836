// counted-string-timeline: draws the timeline of a run from its trace, read
// on standard input (command.hpp says how).
#include <cstdio>

#include "command.hpp"

int main(int argc, char** argv) { return timeline::runCommand(argc, argv, stdin, stdout, stderr); }
