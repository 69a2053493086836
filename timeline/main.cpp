// Draws the timeline of a run from its trace, read on standard input:
//
//   counted-string-timeline [--text]
//   counted-string-timeline --page TITLE SOURCE
//
// An SVG picture by default; --text draws it as text; --page writes a page
// of a lesson book, with the lesson's TITLE and the program's SOURCE file. A
// trace line that no picture can place is reported with its line number, and
// nothing is drawn. So is a trace that cannot be read, or a picture that
// cannot be written.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>

#include "picture.hpp"
#include "trace.hpp"

namespace {

constexpr const char* kProgram = "counted-string-timeline";

int usage() {
  std::cerr << "usage: " << kProgram << " [--text]\n"
            << "       " << kProgram << " --page TITLE SOURCE\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  const bool text = argc == 2 && std::strcmp(argv[1], "--text") == 0;
  const bool page = argc == 4 && std::strcmp(argv[1], "--page") == 0;
  if (argc != 1 && !text && !page) {
    return usage();
  }
  std::string source;
  if (page) {
    std::ifstream file(argv[3], std::ios::binary);
    if (!file) {
      std::cerr << kProgram << ": cannot read " << argv[3] << '\n';
      return 2;
    }
    source.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
  }
  std::string picture;
  try {
    const timeline::Run run = timeline::read(std::cin);
    // std::cin reads through C's stdin, which keeps a read's error.
    if (std::ferror(stdin) != 0) {
      std::cerr << kProgram << ": cannot read the trace on standard input\n";
      return EXIT_FAILURE;
    }
    picture = text   ? timeline::textOf(run)
              : page ? timeline::pageOf(run, argv[2], source)
                     : timeline::svgOf(run);
  } catch (const timeline::Unplaceable& failure) {
    std::cerr << kProgram << ": " << failure.what() << '\n';
    return EXIT_FAILURE;
  } catch (const std::exception& failure) {
    std::cerr << kProgram << ": " << failure.what() << '\n';
    return EXIT_FAILURE;
  }
  if (!(std::cout << picture << std::flush)) {
    std::cerr << kProgram << ": cannot write the picture on standard output\n";
    return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}
