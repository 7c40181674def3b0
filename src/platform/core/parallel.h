#pragma once

#include <functional>

namespace platform {

/// Runs `job(0)` to `job(count - 1)` across the cores and waits for them; a job's exception is thrown on here.
/// For generating content: a job must not touch the scene or the engine.
void ParallelFor(int count, const std::function<void(int)>& job);

/// Gives back to the system the memory that the allocator holds freed, in every thread's heap. It takes a millisecond
/// or two.
void ReturnFreedMemory();

}  // namespace platform
