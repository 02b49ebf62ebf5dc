// What the start-up and click probes both need of the program they watch:
// a clock, its CPU time, and starting and ending it as a process group of
// its own, so that an interrupted probe never leaves it running.
#pragma once

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace probe {

using Millis = double;

inline Millis Now()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// The kernel's per-process CPU clock counts every thread, also those that
// have ended, to the nanosecond; /proc/PID/stat counts in 10 ms ticks and is
// only the fallback, with which only a sum over many clicks means anything.
inline std::optional<Millis> CpuTime(pid_t pid)
{
    clockid_t clock{};
    timespec t{};
    if (clock_getcpuclockid(pid, &clock) == 0 && clock_gettime(clock, &t) == 0)
        return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    // The command name in parentheses may hold spaces; fields count from its end.
    const std::size_t close = text.rfind(')');
    if (close == std::string::npos)
        return std::nullopt;
    const char* p = text.c_str() + close + 2;
    unsigned long long utime = 0, stime = 0;
    if (std::sscanf(p, "%*c %*d %*d %*d %*d %*d %*u %*u %*u %*u %*u %llu %llu", &utime, &stime) != 2)
        return std::nullopt;
    return double(utime + stime) * 1e3 / double(sysconf(_SC_CLK_TCK));
}

// Set once the program runs, so that being interrupted still ends it.
inline volatile pid_t g_Program = 0;

inline void StopOnSignal(int)
{
    if (g_Program > 0)
        kill(-g_Program, SIGKILL);
    _exit(1);
}

// Runs the command in a process group of its own: it may start helpers.
// Returns its process id, or -1 when it could not be started.
inline pid_t Start(char** command)
{
    for (int signal : {SIGINT, SIGTERM, SIGHUP})
        std::signal(signal, StopOnSignal);
    const pid_t pid = fork();
    if (pid < 0)
        return -1;
    if (pid == 0) {
        setpgid(0, 0);
        execvp(command[0], command);
        std::fprintf(stderr, "cannot run %s: %s\n", command[0], std::strerror(errno));
        _exit(127);
    }
    setpgid(pid, pid);
    g_Program = pid;
    return pid;
}

// Ends the program's whole process group.
inline void Stop(pid_t pid)
{
    kill(-pid, SIGTERM);
    const Millis deadline = Now() + 2000;
    while (Now() < deadline) {
        if (waitpid(pid, nullptr, WNOHANG) == pid) {
            kill(-pid, SIGKILL);
            return;
        }
        usleep(5000);
    }
    kill(-pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

inline int Fail(const char* what)
{
    std::printf("error=%s\n", what);
    return 1;
}

}  // namespace probe
