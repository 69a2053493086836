// How the timeline's time and memory grow with its trace: for traces of
// 10^4, 10^5 and 10^6 lines, the timeline drawing each whole (--full), as an
// SVG picture and as text, and the lines it read a second and its peak
// memory, on standard output:
//
//   counted-string-timeline-scale TIMELINE
//
// TIMELINE is the timeline program. A trace is a real one, written by the
// library in a loop of short statements, a few strings alive at once; it is
// written to a file first, so that the timeline alone is timed. A measure,
// not a check. (POSIX: the timeline runs as a process of its own, whose peak
// resident memory the system reports.)
#include "scale.hpp"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

// Writes a trace of about `lines` lines to `file`: how many it wrote, or 0
// where it could not.
long writeTrace(const std::string& file, long lines) {
  std::ostringstream one;
  std::streambuf* const was = std::cout.rdbuf(one.rdbuf());
  scale::statement(0);
  const std::string first = one.str();
  const long each = static_cast<long>(std::count(first.begin(), first.end(), '\n'));
  std::ofstream out(file, std::ios::binary);
  std::cout.rdbuf(out.rdbuf());
  long written = 0;
  for (long step = 0; written < lines; ++step, written += each) {
    scale::statement(step);
  }
  std::cout.flush();
  std::cout.rdbuf(was);
  return out.flush() ? written : 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: counted-string-timeline-scale TIMELINE\n");
    return 2;
  }
  std::string made =
      (std::filesystem::temp_directory_path() / "counted-string-scale-XXXXXX").string();
  char* const folder = mkdtemp(made.data());
  if (folder == nullptr) {
    std::perror("counted-string-timeline-scale");
    return 1;
  }
  const std::string trace = std::string(folder) + "/trace";
  std::printf("%9s  %-4s  %8s  %12s  %9s\n", "lines", "mode", "seconds", "lines/s", "peak MB");
  int status = 0;
  for (const long lines : {10000L, 100000L, 1000000L}) {
    const long written = writeTrace(trace, lines);
    if (written == 0) {
      std::fprintf(stderr, "counted-string-timeline-scale: cannot write %s\n", trace.c_str());
      status = 1;
      break;
    }
    for (const auto& [mode, arguments] :
         {std::pair<const char*, std::vector<std::string>>{"svg", {argv[1], "--full"}},
          {"text", {argv[1], "--full", "--text"}}}) {
      scale::Measure measure;
      if (!scale::timed(arguments, trace, "/dev/null", environ, measure)) {
        std::fprintf(stderr, "counted-string-timeline-scale: %s failed on %ld lines\n", argv[1],
                     written);
        status = 1;
        continue;
      }
      std::printf("%9ld  %-4s  %8.2f  %12.0f  %9.1f\n", written, mode, measure.seconds,
                  static_cast<double>(written) / measure.seconds,
                  static_cast<double>(measure.peakKilobytes) / 1024.0);
    }
  }
  std::remove(trace.c_str());
  rmdir(folder);
  return status;
}
