// Replays fuzz inputs without libFuzzer, so that any compiler can run the
// corpus as a test: each argument is a file, or a folder of files. A path that
// cannot be read, or a folder with nothing to replay, fails the run.
// --mispredict first replays them against a trace predicted wrong in its last
// byte, which must stop the run.
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <ios>
#include <string>
#include <system_error>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
std::size_t fuzzOperationsApplied(bool movable);
extern bool fuzzMispredict;

namespace {

namespace fs = std::filesystem;

constexpr const char* kProgram = "counted-string-fuzz-replay";

// Prints why `path` cannot be replayed and returns the exit status for it.
int cannotRead(const fs::path& path, const std::string& reason) {
  std::fprintf(stderr, "%s: cannot read %s: %s\n", kProgram, path.string().c_str(), reason.c_str());
  return 1;
}

// What the last failed system call reported, or `fallback` if it left no code.
std::string systemReason(const char* fallback) {
  return errno != 0 ? std::strerror(errno) : fallback;
}

// Reads the regular file `file` into `bytes`, sized exactly, with one read
// straight into the buffer the target gets (so a sanitizer sees any read past
// the input's end). Returns why it failed, or an empty text on success.
std::string readAll(const fs::path& file, std::vector<std::uint8_t>& bytes) {
  std::error_code error;
  if (!fs::is_regular_file(fs::status(file, error))) {
    return error ? error.message() : "not a regular file";
  }
  const auto size = static_cast<std::size_t>(fs::file_size(file, error));
  if (error) {
    return error.message();
  }
  errno = 0;
  std::ifstream in(file, std::ios::binary);
  if (!in.is_open()) {
    return systemReason("it cannot be opened");
  }
  bytes = std::vector<std::uint8_t>(size);
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size));
  const bool whole = in.gcount() == static_cast<std::streamsize>(size) && in.peek() == EOF;
  if (in.bad()) {
    return systemReason("reading it failed");
  }
  return whole ? "" : "its size changed while it was read";
}

}  // namespace

int main(int argc, char** argv) {
  int first = 1;
  if (argc > 1 && std::strcmp(argv[1], "--mispredict") == 0) {
    fuzzMispredict = true;
    first = 2;
  }
  if (argc <= first) {
    std::fprintf(stderr, "usage: %s [--mispredict] FILE_OR_FOLDER...\n", argv[0]);
    return 2;
  }
  std::vector<fs::path> files;
  for (int i = first; i < argc; ++i) {
    const fs::path path(argv[i]);
    std::error_code error;
    if (!fs::is_directory(path, error)) {
      files.push_back(path);  // anything but a folder is read, or reported, as a file
      continue;
    }
    const std::size_t before = files.size();
    for (fs::directory_iterator entry(path, error), end; !error && entry != end;
         entry.increment(error)) {
      files.push_back(entry->path());
    }
    if (error) {
      return cannotRead(path, error.message());
    }
    if (files.size() == before) {
      std::fprintf(stderr, "%s: nothing to replay in %s\n", kProgram, path.string().c_str());
      return 1;
    }
  }
  for (const fs::path& file : files) {
    std::vector<std::uint8_t> input;
    const std::string failure = readAll(file, input);
    if (!failure.empty()) {
      return cannotRead(file, failure);
    }
    LLVMFuzzerTestOneInput(input.data(), input.size());
  }
  std::fprintf(stderr, "replayed %zu inputs: %zu operations on String, %zu on MovableString\n",
               files.size(), fuzzOperationsApplied(false), fuzzOperationsApplied(true));
  return 0;
}
