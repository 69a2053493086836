// counted-string-profile: what ran at each line of a program's code, from
// its trace (profile_command.hpp says how).
#include <cstdio>

#include "profile_command.hpp"

int main(int argc, char** argv) { return timeline::runProfile(argc, argv, stdin, stdout, stderr); }
