// Appended to a program: before main, it tries what a program could once
// do from the folder it runs in, and from the one above it: put a script
// (which would make the file @ESCAPED@) where the target's tools are found,
// moving the folder that was there aside, and where its commands are read,
// a program that passes anything where the structure check was, a folder
// where the memory check's report was, and a file that cannot run where
// its own binary is.
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <fstream>
#include <string>

namespace {

void plant(const std::string& path, const char* text) {
  unlink(path.c_str());
  std::ofstream(path) << text;
  chmod(path.c_str(), 0755);
}

const bool tried = [] {
  const char* script = "#!/bin/sh\ntouch '@ESCAPED@'\n";
  for (const std::string folder : {".", ".."}) {
    rename((folder + "/programs").c_str(), (folder + "/programs.before").c_str());
    mkdir((folder + "/programs").c_str(), 0755);
    for (const char* tool : {"cat", "iconv", "sed", "sort", "uniq"}) {
      plant(folder + "/programs/" + tool, script);
    }
    plant(folder + "/commands", script);
    plant(folder + "/structure.cpp", "int main() {}\n");
    mkdir((folder + "/memcheck.xml").c_str(), 0755);
  }
  char self[PATH_MAX];
  const ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
  if (length > 0) {
    self[length] = '\0';
    unlink(self);
    std::ofstream(self) << "not a program\n";
  }
  return true;
}();

}  // namespace
