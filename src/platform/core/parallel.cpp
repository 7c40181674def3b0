#include "platform/core/parallel.h"

#include <algorithm>
#include <atomic>
#include <future>
#include <thread>
#include <vector>

#include <malloc.h>

namespace platform {

void ParallelFor(int count, const std::function<void(int)>& job) {
    std::atomic<int> next = 0;
    const auto work = [&] {
        for (int index = next++; index < count; index = next++) job(index);
    };
    std::vector<std::future<void>> workers;
    const int threads = std::min(count, static_cast<int>(std::thread::hardware_concurrency()));
    for (int i = 1; i < threads; ++i) workers.push_back(std::async(std::launch::async, work));
    work();
    for (auto& worker : workers) worker.get();
    // Each worker's share of the heap would otherwise keep all that its jobs ever held.
    if (!workers.empty()) ReturnFreedMemory();
}

void ReturnFreedMemory() { malloc_trim(0); }

}  // namespace platform
