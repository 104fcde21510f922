// Two programs started side by side, N pairs, interleaved (A first in even
// pairs, B first in odd ones), so that whatever else the machine is doing
// falls on both alike. Prints each figure's median for A and for B and the
// median of the pairs' A/B ratios.
//
//   paired-runs [--runs N] [--window] -- A [ARGS...] -- B [ARGS...]
//
// Without --window a run lasts until the program exits (its standard output
// goes to /dev/null). With --window (DISPLAY must name an X server with the
// DAMAGE extension and no window manager, such as Xvfb) a run lasts until the
// program's first top-level window is mapped and has been drawn into; the
// program is then left 300 ms to settle and ended with SIGTERM. Peak RSS and
// CPU time come from wait4.

#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/select.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

extern char** environ;

namespace {

constexpr double kTimeoutSeconds = 30.0;
constexpr long kSettleNanoseconds = 300'000'000;

struct Sample {
  double mappedMs = 0;   // --window: the top-level window is mapped
  double paintedMs = 0;  // --window: its first pixels are drawn; else: exit
  double cpuMs = 0;      // user + system
  double rssKb = 0;      // peak resident set
};

[[noreturn]] void Fail(const std::string& message) {
  std::fprintf(stderr, "paired-runs: %s\n", message.c_str());
  std::exit(1);
}

double NowMs() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

pid_t Spawn(const std::vector<char*>& argv) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const int error = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (error != 0) Fail(std::string("cannot start ") + argv[0] + ": " + std::strerror(error));
  return pid;
}

void Reap(pid_t pid, Sample& sample, bool expectSignal) {
  int status = 0;
  rusage usage{};
  if (wait4(pid, &status, 0, &usage) != pid) Fail("wait4 failed");
  const bool ok = expectSignal ? (WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM) ||
                                     (WIFEXITED(status) && WEXITSTATUS(status) == 0)
                               : WIFEXITED(status) && WEXITSTATUS(status) == 0;
  if (!ok) Fail("a run did not end normally (status " + std::to_string(status) + ")");
  const auto ms = [](const timeval& t) {
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3;
  };
  sample.cpuMs = ms(usage.ru_utime) + ms(usage.ru_stime);
  sample.rssKb = static_cast<double>(usage.ru_maxrss);
}

Sample RunToExit(const std::vector<char*>& argv) {
  Sample sample;
  const double start = NowMs();
  const pid_t pid = Spawn(argv);
  Reap(pid, sample, false);
  sample.paintedMs = NowMs() - start;
  return sample;
}

class WindowWatch {
 public:
  WindowWatch() {
    m_display = XOpenDisplay(nullptr);
    if (m_display == nullptr) Fail("cannot open the display named by DISPLAY");
    int error = 0;
    if (!XDamageQueryExtension(m_display, &m_damageEvent, &error)) {
      Fail("the X server has no DAMAGE extension");
    }
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });  // windows come and go
    XSelectInput(m_display, DefaultRootWindow(m_display), SubstructureNotifyMask);
    XSync(m_display, False);
  }
  ~WindowWatch() { XCloseDisplay(m_display); }

  Sample Run(const std::vector<char*>& argv) {
    Drain();
    Sample sample;
    const double start = NowMs();
    const pid_t pid = Spawn(argv);
    Window mapped = 0;
    while (sample.paintedMs == 0) {
      XEvent event;
      if (!Next(event, start)) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        Fail(std::string(argv[0]) + ": no window was drawn within the time allowed");
      }
      if (event.type == CreateNotify) {
        XDamageCreate(m_display, event.xcreatewindow.window, XDamageReportNonEmpty);
      } else if (event.type == MapNotify && mapped == 0) {
        mapped = event.xmap.window;
        sample.mappedMs = NowMs() - start;
      } else if (event.type == m_damageEvent + XDamageNotify) {
        const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
        if (mapped != 0 && damage.drawable == mapped) sample.paintedMs = NowMs() - start;
        XDamageSubtract(m_display, damage.damage, None, None);
      }
    }
    const timespec settle{0, kSettleNanoseconds};
    nanosleep(&settle, nullptr);
    kill(pid, SIGTERM);
    Reap(pid, sample, true);
    return sample;
  }

 private:
  bool Next(XEvent& event, double start) {
    while (XPending(m_display) == 0) {
      const double left = kTimeoutSeconds * 1e3 - (NowMs() - start);
      if (left <= 0) return false;
      fd_set fds;
      FD_ZERO(&fds);
      FD_SET(ConnectionNumber(m_display), &fds);
      timeval wait{0, 10'000};
      select(ConnectionNumber(m_display) + 1, &fds, nullptr, nullptr, &wait);
    }
    XNextEvent(m_display, &event);
    return true;
  }

  void Drain() {
    XSync(m_display, False);
    while (XPending(m_display) != 0) {
      XEvent event;
      XNextEvent(m_display, &event);
    }
  }

  Display* m_display = nullptr;
  int m_damageEvent = 0;
};

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const size_t n = values.size();
  return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

void PrintFigure(const char* name, const char* unit, const std::vector<Sample>& a,
                 const std::vector<Sample>& b, double Sample::*field) {
  std::vector<double> as, bs, ratios;
  for (size_t i = 0; i < a.size(); ++i) {
    as.push_back(a[i].*field);
    bs.push_back(b[i].*field);
    ratios.push_back(b[i].*field > 0 ? a[i].*field / (b[i].*field) : 0);
  }
  std::printf("%-22s %10.2f %s %10.2f %s %8.3f\n", name, Median(as), unit, Median(bs), unit,
              Median(ratios));
}

}  // namespace

int main(int argc, char** argv) {
  int runs = 20;
  bool window = false;
  int i = 1;
  for (; i < argc && std::strcmp(argv[i], "--") != 0; ++i) {
    if (std::strcmp(argv[i], "--window") == 0) {
      window = true;
    } else if (std::strcmp(argv[i], "--runs") == 0 && i + 1 < argc) {
      runs = std::atoi(argv[++i]);
    } else {
      Fail(std::string("unknown option ") + argv[i] +
           " (usage: paired-runs [--runs N] [--window] -- A [ARGS...] -- B [ARGS...])");
    }
  }
  std::vector<char*> commandA, commandB;
  std::vector<char*>* command = nullptr;
  for (; i < argc; ++i) {
    if (std::strcmp(argv[i], "--") == 0 && command != &commandB) {
      command = command == nullptr ? &commandA : &commandB;
      continue;
    }
    command->push_back(argv[i]);
  }
  if (runs < 1 || commandA.empty() || commandB.empty()) {
    Fail("usage: paired-runs [--runs N] [--window] -- A [ARGS...] -- B [ARGS...]");
  }
  commandA.push_back(nullptr);
  commandB.push_back(nullptr);

  WindowWatch* screen = window ? new WindowWatch : nullptr;
  const auto run = [&](const std::vector<char*>& command) {
    return screen != nullptr ? screen->Run(command) : RunToExit(command);
  };
  run(commandA);  // a first run of each fills the page cache
  run(commandB);
  std::vector<Sample> a, b;
  for (int pair = 0; pair < runs; ++pair) {
    if (pair % 2 == 0) {
      a.push_back(run(commandA));
      b.push_back(run(commandB));
    } else {
      b.push_back(run(commandB));
      a.push_back(run(commandA));
    }
  }
  delete screen;

  std::printf("A: %s\nB: %s\n%d pairs, interleaved\n", commandA[0], commandB[0], runs);
  std::printf("%-22s %13s %13s %8s\n", "figure (median)", "A", "B", "A/B");
  if (window) {
    PrintFigure("window mapped", "ms", a, b, &Sample::mappedMs);
    PrintFigure("window drawn", "ms", a, b, &Sample::paintedMs);
  } else {
    PrintFigure("whole process", "ms", a, b, &Sample::paintedMs);
  }
  PrintFigure("CPU time", "ms", a, b, &Sample::cpuMs);
  PrintFigure("peak RSS", "kB", a, b, &Sample::rssKb);
  return 0;
}
