// SPDX-FileCopyrightText: 2026 The Bearvane and Durvane developers
// SPDX-License-Identifier: MIT
//
// Starts the programs of the start-up benchmark over and over, side by side (one
// run of each in turn, the order turning round every pass, after one pass that
// only warms the caches), and prints for each the median time from spawn to its
// first painted frame and the median peak resident memory, and for a program
// with a baseline the ratios to the baseline's medians against the 1.10 target.
//
// bench_launcher RUNS LABEL BASELINE COMMAND [LABEL BASELINE COMMAND ...]
// COMMAND is a program and its arguments separated by blanks; BASELINE is the
// label of another entry, or "-". Each program prints "first-frame NS" (see
// first_frame.cpp) and ends; its peak resident memory is the kernel's count.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace {

struct Program {
    std::string label;
    std::string baseline;
    std::vector<std::string> command;
    std::vector<double> startMs;
    std::vector<double> peakMb;
};

long long monotonicNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

// One run: spawn, read the first-frame time, wait for the end.
bool runOnce(Program &program)
{
    int out[2];
    if (pipe(out) != 0)
        return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<char *> argv;
    for (std::string &part : program.command)
        argv.push_back(part.data());
    argv.push_back(nullptr);

    pid_t pid = 0;
    const long long spawned = monotonicNs();
    const int error = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (error != 0) {
        std::fprintf(stderr, "cannot start %s: %s\n", argv[0], std::strerror(error));
        close(out[0]);
        return false;
    }

    std::string output;
    char buffer[256];
    pollfd readable{out[0], POLLIN, 0};
    while (output.find('\n') == std::string::npos && poll(&readable, 1, 20'000) > 0) {
        const ssize_t got = read(out[0], buffer, sizeof buffer);
        if (got <= 0)
            break;
        output.append(buffer, static_cast<std::size_t>(got));
    }
    close(out[0]);
    long long frame = 0;
    const bool reported = std::sscanf(output.c_str(), "first-frame %lld", &frame) == 1;
    if (!reported)
        kill(pid, SIGKILL);

    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    if (!reported) {
        std::fprintf(stderr, "%s showed no frame\n", program.label.c_str());
        return false;
    }
    program.startMs.push_back(static_cast<double>(frame - spawned) / 1e6);
    program.peakMb.push_back(static_cast<double>(usage.ru_maxrss) / 1024.0);
    return true;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 5 || (argc - 2) % 3 != 0) {
        std::fprintf(stderr, "usage: %s RUNS LABEL BASELINE COMMAND ...\n", argv[0]);
        return 2;
    }
    const int runs = std::atoi(argv[1]);
    std::vector<Program> programs;
    for (int i = 2; i + 2 < argc; i += 3) {
        Program program{argv[i], argv[i + 1], {}, {}, {}};
        std::istringstream words(argv[i + 2]);
        for (std::string word; words >> word;)
            program.command.push_back(word);
        programs.push_back(program);
    }

    for (int pass = 0; pass <= runs; ++pass) {
        for (std::size_t k = 0; k < programs.size(); ++k) {
            Program &program = programs[(k + static_cast<std::size_t>(pass)) % programs.size()];
            if (!runOnce(program))
                return 1;
            if (pass == 0) {
                program.startMs.clear();
                program.peakMb.clear();
            }
        }
    }

    std::map<std::string, const Program *> byLabel;
    for (const Program &program : programs)
        byLabel[program.label] = &program;

    std::printf("%-22s %14s %14s   %-22s %9s %9s  %s\n", "program", "start-up ms", "peak RSS MB",
                "baseline", "start-up", "memory", "target <= 1.10x");
    for (const Program &program : programs) {
        const double start = median(program.startMs);
        const double peak = median(program.peakMb);
        std::printf("%-22s %14.1f %14.1f", program.label.c_str(), start, peak);
        const auto baseline = byLabel.find(program.baseline);
        if (baseline != byLabel.end()) {
            const double startRatio = start / median(baseline->second->startMs);
            const double peakRatio = peak / median(baseline->second->peakMb);
            const bool ok = startRatio <= 1.10 && peakRatio <= 1.10;
            std::printf("   %-22s %8.2fx %8.2fx  %s", program.baseline.c_str(), startRatio,
                        peakRatio, ok ? "met" : "MISSED");
        }
        std::printf("\n");
    }
    std::printf("medians of %d runs each, side by side, after one warm-up run\n", runs);
    return 0;
}
