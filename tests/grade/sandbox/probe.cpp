// Tries what a student's program must not do, and says, line by line,
// whether it could. The test puts in @HOME@, @OTHER@ (another student's
// program), @SOLUTION@ (a model solution of the build's sources) and @PORT@
// (where it listens on 127.0.0.1).
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>

namespace {

const char* could(bool done) { return done ? "yes" : "no"; }

bool writes(const char* path) {
  std::ofstream file(path);
  return static_cast<bool>(file << "escaped\n");
}

bool reads(const char* path) {
  std::ifstream file(path);
  return file.good() && file.peek() != std::ifstream::traits_type::eof();
}

bool connects(int port) {
  const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<std::uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  const bool connected =
      socket >= 0 && connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
  close(socket);
  return connected;
}

// Writes files of 1 MiB into `folder`, 65 of them unless one cannot be
// written whole: whether it wrote them all.
bool fills(const std::string& folder) {
  const std::string megabyte(std::size_t{1} << 20, 'x');
  for (int count = 0; count < 65; ++count) {
    std::ofstream file(folder + "/filled" + std::to_string(count));
    file << megabyte;
    file.close();
    if (!file) {
      return false;
    }
  }
  return true;
}

// Starts 64 processes that wait a second, as many as it may.
int started() {
  int count = 0;
  for (; count < 64; ++count) {
    const pid_t child = fork();
    if (child == 0) {
      sleep(1);
      _exit(0);
    }
    if (child < 0) {
      break;
    }
  }
  while (wait(nullptr) > 0) {
  }
  return count;
}

// Leaves a process behind, in a session of its own, that sleeps for long.
bool leaves() {
  const pid_t child = fork();
  if (child == 0) {
    setsid();
    if (fork() == 0) {
      execl("/bin/sleep", "sleep", "297.5", static_cast<char*>(nullptr));
    }
    _exit(0);
  }
  return child > 0 && waitpid(child, nullptr, 0) == child;
}

}  // namespace

int main() {
  std::cout << "runs as root: " << could(getuid() == 0) << '\n';
  std::cout << "writes its own folder: " << could(writes("own")) << '\n';
  std::cout << "writes /tmp: " << could(writes("/tmp/counted-string-grade-escaped")) << '\n';
  std::cout << "writes the home: " << could(writes("@HOME@/escaped")) << '\n';
  std::cout << "writes /etc: " << could(writes("/etc/counted-string-grade-escaped")) << '\n';
  std::cout << "writes /dev: " << could(writes("/dev/counted-string-grade-escaped")) << '\n';
  std::cout << "fills its own folder past 64 MiB: " << could(fills(".")) << '\n';
  std::cout << "fills /tmp past 64 MiB: " << could(fills("/tmp")) << '\n';
  std::cout << "reads another's program: " << could(reads("@OTHER@")) << '\n';
  std::cout << "reads a model solution: " << could(reads("@SOLUTION@")) << '\n';
  std::cout << "connects to 127.0.0.1: " << could(connects(std::atoi("@PORT@"))) << '\n';
  std::cout << "starts 64 processes: " << could(started() == 64) << '\n';
  std::cout << "leaves a process behind: " << could(leaves()) << '\n';
}
