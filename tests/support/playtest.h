#pragma once

#include <chrono>

#include <nlohmann/json.hpp>

#include "support/child_process.h"
#include "support/engine_test.h"

using Json = nlohmann::json;

/// One copy of the whole game, run by `build/playtest` (see docs/playtest.md) on a data folder of its own. A test may
/// hold several. It fails the test on any logged error that was not taken, and on an unclean exit.
///
///     Playtest game{"--touch"};
///     game("load {}", "ProvingGround");
///     game.Hold("w", 2);
///     EXPECT_GT(game.PlayerVehicle()["speed"], 3);
class Playtest {
public:
    /// The player has chosen English.
    Playtest(std::initializer_list<std::string> flags = {});
    struct NoLanguageChosen {};
    explicit Playtest(NoLanguageChosen) { Start(); }
    ~Playtest();

    /// Runs a command and gives its answer. A refusal throws, which fails the test.
    template <class... Args>
    Json operator()(fmt::format_string<Args...> pattern, Args&&... args) {
        return Run(fmt::format(pattern, std::forward<Args>(args)...));
    }
    /// Gives the answer, refusal or not.
    Json Try(const std::string& command);

    void Wait(float seconds) { (*this)("wait {}", seconds); }
    /// Runs the game until `condition` holds; false when it still does not after `seconds` of game time.
    bool WaitUntil(const std::function<bool()>& condition, float seconds);
    /// Holds a key for that long, and lets it go.
    void Hold(std::string_view key, float seconds = 0.05f);
    void Click(std::string_view widget) { (*this)("click {}", widget); }

    std::string Scene() { return Run("scene")["name"]; }
    /// Null when absent.
    Json Pref(std::string_view key) { return (*this)("pref {}", key)["value"]; }
    /// The first visible widget of that name; null when there is none.
    Json Widget(std::string_view name);
    /// The middle of a visible widget, in pixels from the top left.
    Vec2 CenterOf(std::string_view widget);
    /// Null when there is none.
    Json PlayerVehicle();

    /// Whether a line containing `text` was logged, at any level. Such lines are then expected, and forgotten.
    bool TakeLog(std::string_view text);

    /// Quits as a player would, and starts again on the same data folder.
    void Restart();
    /// The same, but the process is killed with no warning.
    void KillAndRestart();
    /// Sends a command and kills the process with no warning that long after, answered or not; then starts again.
    void KillDuring(const std::string& command, std::chrono::microseconds delay);
    /// The resident memory of the game's process, in bytes.
    std::size_t ResidentBytes() const;

    TemporaryFolder dataFolder;

private:
    Json Run(const std::string& command);
    void Start();
    void Quit();
    void KeepLog(const Json& answer);

    std::vector<std::string> flags;
    std::optional<ChildProcess> process;
    std::vector<Json> log;
};

/// From an answer's [x, y, z].
inline Vec3 ToVec3(const Json& json) { return {json[0].get<float>(), json[1].get<float>(), json[2].get<float>()}; }
