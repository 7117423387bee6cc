#pragma once

#include <sys/resource.h>

/// Milliseconds of processor time that every thread of this process has used so far. Software GL shares its work
/// among threads: the sum of their time stands when other programs load the machine, where the time on the clock
/// does not.
inline double ProcessCpuMs() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto ms = [](timeval time) { return time.tv_sec * 1e3 + time.tv_usec / 1e3; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}
