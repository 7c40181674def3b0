#pragma once

#include <optional>

#include <gtest/gtest.h>

#include "platform/prelude.h"

inline constexpr float kFrame = 1 / 60.f;

/// A folder that is deleted, with its contents, when this goes.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;

    const std::string& Path() const { return path; }
    /// Writes a file into the folder and gives its path.
    std::string Write(const std::string& name, std::string_view contents) const;

private:
    std::string path;
};

/// A test in a fresh engine with an empty data folder. It fails on any logged error that it did not take.
class EngineTest : public testing::Test {
protected:
    EngineTest();
    ~EngineTest() override;

    void RunFrames(int count);
    void Run(float seconds) { RunFrames(static_cast<int>(std::lround(seconds / kFrame))); }
    /// Runs frames until `condition` holds; false when it still does not after `seconds`.
    bool RunUntil(const std::function<bool()>& condition, float seconds);
    /// Quits, and starts a new engine on the same data folder.
    void Restart(bool mobile = false);

    /// How many lines containing `text` were logged, at any level. Such lines are then expected, and forgotten.
    std::size_t TakeLog(std::string_view text);

    TemporaryFolder dataFolder;
    /// A region of this test's own, so that an online scene meets no other test's players.
    const std::string roomsAddress;
    std::optional<Engine> engine;

private:
    std::vector<std::pair<LogLevel, std::string>> log;
};

/// For EXPECT_TRUE: the two points lie within `tolerance` of each other.
testing::AssertionResult Near(Vec3 actual, Vec3 expected, float tolerance = 1e-4f);
