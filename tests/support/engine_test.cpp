/*
 * Gives each test an engine on a temporary folder of its own and records what the engine logs.
 * Frames advance by a fixed step when the test asks, so engine time does not follow real time.
 * Error lines still in the record at the end fail the test, so a test takes the ones it expects
 * with TakeLog.
 */
#include "support/engine_test.h"

#include <filesystem>
#include <fstream>

#include "support/room_peer.h"

TemporaryFolder::TemporaryFolder() : path(std::filesystem::temp_directory_path() / "brelon-XXXXXX") {
    // mkdtemp replaces the six X in place, so path then holds the real name.
    if (!mkdtemp(path.data())) throw std::runtime_error("Cannot make " + path);
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

std::string TemporaryFolder::Write(const std::string& name, std::string_view contents) const {
    const std::string file = path + "/" + name;
    std::ofstream(file, std::ios::binary) << contents;
    return file;
}

EngineTest::EngineTest() : roomsAddress(LoopbackAddress(FreeLoopbackPort())) {
    // Listening starts before the engine does, so errors from its start are recorded too.
    SetLogListener([this](LogLevel level, std::string_view text) { log.emplace_back(level, text); });
    Restart();
}

EngineTest::~EngineTest() {
    // The engine goes while the listener is still set, so errors from shutting down count. The
    // listener holds this object and must be removed before it goes.
    engine.reset();
    SetLogListener({});
    const auto isError = [](const auto& line) { return line.first == LogLevel::Error; };
    if (const auto error = std::ranges::find_if(log, isError); error != log.end())
        ADD_FAILURE() << std::ranges::count_if(log, isError) << " unexpected errors, the first: " << error->second;
}

void EngineTest::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) engine->RunFrame(kFrame);
}

bool EngineTest::RunUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is tested before the first frame and again after the last, ahead of the time
    // limit.
    for (const double end = Time().unscaledNow + seconds; !condition(); RunFrames(1))
        if (Time().unscaledNow >= end) return false;
    return true;
}

void EngineTest::Restart(bool mobile) {
    // emplace destroys the old engine before it builds the new one, so the two never share the
    // folder.
    engine.emplace(EngineOptions{.dataFolder = dataFolder.Path(), .mobile = mobile, .roomsAddress = roomsAddress});
}

std::size_t EngineTest::TakeLog(std::string_view text) {
    return std::erase_if(log, [&](const auto& line) { return line.second.find(text) != std::string::npos; });
}

testing::AssertionResult Near(Vec3 actual, Vec3 expected, float tolerance) {
    if (Distance(actual, expected) <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure() << fmt::format("({}, {}, {}) is not within {} of ({}, {}, {})", actual.x,
                                                      actual.y, actual.z, tolerance, expected.x, expected.y,
                                                      expected.z);
}
