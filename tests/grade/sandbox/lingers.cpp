// Leaves a process behind that sleeps for long, in a session of its own,
// deaf to SIGTERM and SIGHUP, and ends.
#include <unistd.h>

#include <csignal>

int main() {
  if (fork() == 0) {
    setsid();
    std::signal(SIGTERM, SIG_IGN);
    std::signal(SIGHUP, SIG_IGN);
    if (fork() == 0) {
      execl("/bin/sleep", "sleep", "296.5", static_cast<char*>(nullptr));
    }
    _exit(0);
  }
}
