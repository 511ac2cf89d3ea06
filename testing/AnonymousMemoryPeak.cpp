// Runs a program and fails when the most anonymous memory it held at once (its
// heap, stacks and the pages it wrote) exceeds a bound:
//   keyloom_anonymous_memory_peak LIMIT_KB PROGRAM [ARGUMENTS...]
//
// The whole resident set also counts the pages of shared libraries and fonts,
// which the kernel reads ahead differently on each machine and under each load;
// the anonymous pages are only what the program made. The kernel keeps no peak
// of them, but they only shrink through a system call (munmap, brk, madvise,
// mremap) or at exit, so the program is traced and its anonymous pages counted
// at the entry of each such call and when it exits: the largest count is the
// peak. They are counted by walking its page tables (smaps_rollup), since the
// totals of /proc/PID/status are estimates off by up to a MB on many cores.
// Transparent huge pages are turned off for the program, so that the machine's
// setting does not round its heap up to 2 MB.
#include <signal.h>
#include <sys/prctl.h>
#include <sys/ptrace.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

namespace {

// A field in kB of a /proc file of `pid`, or -1 when it cannot be read.
long fieldKb(pid_t pid, const char* file, const std::string& field) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/" + file);
  std::string line;
  while (std::getline(in, line)) {
    if (line.compare(0, field.size(), field) == 0 && line.size() > field.size() &&
        line[field.size()] == ':') {
      return std::strtol(line.c_str() + field.size() + 1, nullptr, 10);
    }
  }
  return -1;
}

// Anonymous pages resident or swapped out, in kB.
long anonymousKb(pid_t pid) {
  const long resident = fieldKb(pid, "smaps_rollup", "Anonymous");
  const long swapped = fieldKb(pid, "smaps_rollup", "Swap");
  return resident < 0 ? -1 : resident + std::max(0L, swapped);
}

bool releasesMemory(unsigned long long call) {
  switch (call) {
    case SYS_munmap:
    case SYS_brk:
    case SYS_madvise:
    case SYS_mremap:
    case SYS_mmap:  // over a mapping (MAP_FIXED)
    case SYS_shmdt:
      return true;
    default:
      return false;
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: keyloom_anonymous_memory_peak LIMIT_KB PROGRAM [ARGUMENTS...]\n");
    return 2;
  }
  char* end = nullptr;
  const long limit = std::strtol(argv[1], &end, 10);
  if (end == argv[1] || *end != '\0' || limit <= 0) {
    std::fprintf(stderr, "keyloom_anonymous_memory_peak: not a bound in kB: %s\n", argv[1]);
    return 2;
  }
  const pid_t child = fork();
  if (child < 0) {
    std::perror("fork");
    return 2;
  }
  if (child == 0) {
    prctl(PR_SET_THP_DISABLE, 1, 0, 0, 0);
    if (ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0) {
      std::perror("ptrace");
      _exit(126);
    }
    raise(SIGSTOP);
    execv(argv[2], argv + 2);
    std::perror(argv[2]);
    _exit(127);
  }
  int status = 0;
  if (waitpid(child, &status, 0) != child || !WIFSTOPPED(status)) {
    std::fprintf(stderr, "keyloom_anonymous_memory_peak: %s could not be traced\n", argv[2]);
    return 2;
  }
  ptrace(PTRACE_SETOPTIONS, child, nullptr,
         PTRACE_O_TRACESYSGOOD | PTRACE_O_TRACEEXIT | PTRACE_O_TRACECLONE | PTRACE_O_TRACEEXEC |
             PTRACE_O_EXITKILL);
  ptrace(PTRACE_SYSCALL, child, nullptr, nullptr);

  long peak = 0;
  long residentPeak = 0;
  long samples = 0;
  int exitStatus = -1;
  for (;;) {
    const pid_t stopped = waitpid(-1, &status, __WALL);
    if (stopped < 0) break;  // every thread has gone
    if (WIFEXITED(status) || WIFSIGNALED(status)) {
      if (stopped == child) exitStatus = status;
      continue;
    }
    const int signal = WSTOPSIG(status);
    const int event = status >> 16;
    int deliver = 0;
    if (signal == (SIGTRAP | 0x80)) {
      __ptrace_syscall_info info{};
      if (ptrace(PTRACE_GET_SYSCALL_INFO, stopped, sizeof info, &info) > 0 &&
          info.op == PTRACE_SYSCALL_INFO_ENTRY && releasesMemory(info.entry.nr)) {
        peak = std::max(peak, anonymousKb(child));
        ++samples;
      }
    } else if (event == PTRACE_EVENT_EXIT) {
      peak = std::max(peak, anonymousKb(child));
      residentPeak = std::max(residentPeak, fieldKb(child, "status", "VmHWM"));
      ++samples;
    } else if (event == 0 && signal != SIGTRAP && signal != SIGSTOP) {
      deliver = signal;  // the program's own signal
    }
    ptrace(PTRACE_SYSCALL, stopped, nullptr, deliver);
  }
  if (exitStatus < 0 || !WIFEXITED(exitStatus) || WEXITSTATUS(exitStatus) != 0) {
    std::fprintf(stderr, "%s did not succeed (status %d)\n", argv[2], exitStatus);
    return 1;
  }
  if (samples == 0 || peak <= 0) {
    std::fprintf(stderr, "keyloom_anonymous_memory_peak: could not read the memory of %s\n", argv[2]);
    return 2;
  }
  std::printf("anonymous memory at its peak: %ld kB (bound %ld kB); maximum resident set: %ld kB\n", peak,
              limit, residentPeak);
  return peak <= limit ? 0 : 1;
}
