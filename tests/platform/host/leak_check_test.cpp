// The leak check with which every program of the sanitizer build ends. Only that build has one.

#if defined(__SANITIZE_ADDRESS__)

#include <cstdint>
#include <filesystem>
#include <functional>
#include <future>
#include <thread>

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <sanitizer/lsan_interface.h>

namespace {

using StorageOf = void* (*)();

constexpr std::uintptr_t kPage = 4096;
constexpr std::uintptr_t kAwkwardStart = 16;  ///< into a page: the size of a header that older loaders put there
constexpr int kMostThreads = 20000;

/// Starts threads that use the library's storage until one finds its copy at the awkward start, and runs `check`
/// while that one is alive. False when none did.
bool WhileAThreadsStorageStartsAwkwardly(StorageOf storage, const std::function<void()>& check) {
    for (int thread = 0; thread < kMostThreads; ++thread) {
        std::promise<bool> placed;
        std::promise<void> checked;
        std::future<bool> found = placed.get_future();
        std::thread user([&, done = checked.get_future()] {
            const bool awkward = reinterpret_cast<std::uintptr_t>(storage()) % kPage == kAwkwardStart;
            placed.set_value(awkward);
            if (awkward) done.wait();
        });
        const bool awkward = found.get();
        if (awkward) check();
        checked.set_value();
        user.join();
        if (awkward) return true;
    }
    return false;
}

TEST(LeakCheck, SurvivesAThreadWhoseStorageInALibraryLoadedLaterStartsJustPastAPage) {
    const std::string path =
        std::filesystem::read_symlink("/proc/self/exe").replace_filename("libbrelon-thread-storage.so");
    void* library = dlopen(path.c_str(), RTLD_NOW);
    ASSERT_NE(library, nullptr) << dlerror();
    const auto storage = reinterpret_cast<StorageOf>(dlsym(library, "ThreadStorage"));
    ASSERT_NE(storage, nullptr);
    int leaks = -1;
    ASSERT_TRUE(WhileAThreadsStorageStartsAwkwardly(storage, [&] { leaks = __lsan_do_recoverable_leak_check(); }));
    EXPECT_EQ(leaks, 0);
}

}  // namespace

#endif
