// A library that the tests load while they run, with storage of its own in every thread. The loader makes a thread's
// copy with malloc, the first time that thread uses it.

namespace {

thread_local char storage[16];

}  // namespace

/// This thread's copy.
extern "C" void* ThreadStorage() { return storage; }
