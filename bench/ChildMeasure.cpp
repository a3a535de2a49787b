// fork, exec and wait4: the kernel's own count of the child's time and peak resident pages.
#include "ChildMeasure.h"
#include "UsageError.h"

#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace bench {

namespace {

// Joins seconds and microseconds, so 2 s and 250000 µs give 2.25.
double Seconds(const timeval& t) {
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
}

} // namespace

int RunMeasure(const std::vector<std::string>& args) {
    if (args.empty())
        return kUsageError;
    // execvp takes a null-terminated array of char pointers. These point into `args`, which
    // outlives the exec.
    std::vector<char*> argv;
    for (const std::string& arg : args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    // The clock starts before fork, so wall time includes starting the child.
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = ::fork();
    if (child < 0)
        return 127;
    // In the child, stdout and stderr go to /dev/null so that only the parent's line is printed.
    // If exec fails, _exit(127) ends the child without running the parent's exit handlers.
    if (child == 0) {
        const int null = ::open("/dev/null", O_WRONLY);
        if (null >= 0) {
            ::dup2(null, STDOUT_FILENO);
            ::dup2(null, STDERR_FILENO);
        }
        ::execvp(argv[0], argv.data());
        ::_exit(127);
    }
    int status = 0;
    struct rusage usage {};
    // wait4 reaps this child and fills in its resource usage in the same call.
    if (::wait4(child, &status, 0, &usage) < 0)
        return 127;
    const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - start;
    // On Linux, ru_maxrss is already in kilobytes.
    std::printf("%.4f %.4f %ld\n", wall.count(), Seconds(usage.ru_utime) + Seconds(usage.ru_stime),
                usage.ru_maxrss);
    // A child that did not exit normally, such as one killed by a signal, is reported as 128.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128;
}

} // namespace bench
