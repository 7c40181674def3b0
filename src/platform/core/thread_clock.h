#pragma once

#include <ctime>

namespace platform {

/// Milliseconds of processor time that the calling thread has used. Unlike the wall clock, it leaves out the time the
/// thread waits, for instance for a software rasteriser's other threads.
inline double ThreadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

}  // namespace platform
