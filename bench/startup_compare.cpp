// Launches two start-up programs alternately and compares the medians of their wall time (spawn to
// exit) and of their peak resident memory, as the kernel accounts them for each child.
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <spawn.h>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct Run {
    double wallMs = 0;
    double maxRssMiB = 0;
};

Run Launch(const char* program)
{
    char* const argv[] = {const_cast<char*>(program), nullptr};
    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    if (posix_spawn(&child, program, nullptr, nullptr, argv, environ) != 0) {
        std::perror(program);
        std::exit(2);
    }
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s did not end cleanly (status %d)\n", program, status);
        std::exit(2);
    }
    const std::chrono::duration<double, std::milli> wall = std::chrono::steady_clock::now() - start;
    return {wall.count(), usage.ru_maxrss / 1024.0};  // ru_maxrss is in KiB
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s RUNS PROGRAM FLOOR\n", argv[0]);
        return 2;
    }
    const int runs = std::atoi(argv[1]);
    // One unmeasured run each fills the font and shader caches both programs share.
    Launch(argv[2]);
    Launch(argv[3]);
    std::vector<double> wall[2], rss[2];
    for (int i = 0; i < runs; ++i)
        for (int which = 0; which < 2; ++which) {
            // Alternate which one goes first, so neither always follows the other.
            const int program = (i % 2) ? 1 - which : which;
            const Run run = Launch(argv[2 + program]);
            wall[program].push_back(run.wallMs);
            rss[program].push_back(run.maxRssMiB);
        }
    std::printf("ratio\tstart-up to first paint, wall (ms, median of %d)\t%.1f\t%.1f\t1.3\n", runs,
                Median(wall[0]), Median(wall[1]));
    std::printf("ratio\tstart-up to first paint, max RSS (MiB, median of %d)\t%.1f\t%.1f\t1.3\n", runs,
                Median(rss[0]), Median(rss[1]));
}
