// Time, scenes, saved state and the log.

#include "command.h"
#include "platform/scene/loading.h"
#include "platform/store/preferences.h"

namespace {

constexpr double kLongestWait = 1e6;  ///< seconds

Json PassTime(Session& session, Arguments& arguments) {
    const double seconds = arguments.Number();
    // Number has already refused infinities and NaN, so these two comparisons are enough. The
    // upper limit also bounds the frame count before it is narrowed to an int.
    if (seconds < 0 || seconds > kLongestWait) throw CommandError("that is no time to wait");
    // A positive wait runs at least one frame, even when it rounds to none. A wait of 0 runs no
    // frames of its own but still boots the game.
    session.RunFrames(std::max<int>(seconds > 0, static_cast<int>(std::lround(seconds / Session::kFrame))));
    return {};
}

Json AdvanceClock(Session&, Arguments& arguments) {
    Engine::Current().AdvanceWallClock(arguments.Number());
    return {};
}

Json NameScene(Session& session, Arguments&) {
    session.Boot();
    return {{"name", The<Library>().ActiveScene().name}};
}

Json Load(Session& session, Arguments& arguments) {
    // Read before booting, so a missing name fails without starting the game.
    const std::string name = arguments.Word();
    session.Boot();
    // Runs frames until the load is over, and throws if it failed, so a good answer means the
    // scene is there.
    session.Finish(The<Library>().LoadScene(name));
    return {};
}

Json ReadPreference(const std::string& key) {
    const PreferenceValue& value = Prefs().Value(key);
    if (const int* integer = std::get_if<int>(&value)) return *integer;
    if (const float* number = std::get_if<float>(&value)) return *number;
    if (const std::string* text = std::get_if<std::string>(&value)) return *text;
    // A value that holds none of the three types is answered as null.
    return nullptr;
}

Json UsePreference(Session&, Arguments& arguments) {
    const std::string key = arguments.Word();
    // With the key alone the command only reads. After a write the value is read back from the
    // store for the answer.
    if (!arguments.Empty()) {
        const int type = arguments.OneOf({"int", "float", "string"});
        if (type == 0) Prefs().SetInt(key, arguments.Int());
        if (type == 1) Prefs().SetFloat(key, arguments.Float());
        // Rest keeps inner spaces and quotes as typed, and an empty text is allowed.
        if (type == 2) Prefs().SetString(key, arguments.Rest());
    }
    return {{"value", ReadPreference(key)}};
}

Json ReadLog(Session& session, Arguments&) {
    // Indexed by the number of the LogLevel, so the order must follow that enumeration.
    constexpr const char* kLevels[]{"info", "warning", "error"};
    Json lines = Json::array();
    // Taking the log empties it, so each line is reported once.
    for (const auto& [level, text] : session.TakeLog())
        lines.push_back({{"level", kLevels[static_cast<int>(level)]}, {"text", text}});
    return {{"lines", lines}};
}

/// The game has ended and saved by the time of the answer, which carries the last of the log.
Json Quit(Session& session, Arguments& arguments) {
    // The log is read after the shutdown, so that lines written during it are still in the answer.
    Engine::Current().RequestQuit();
    Engine::Current().Quit();
    return ReadLog(session, arguments);
}

const CommandTable kCommands{
    {"wait", PassTime},      {"clock", AdvanceClock}, {"scene", NameScene}, {"load", Load},
    {"pref", UsePreference}, {"log", ReadLog},        {"quit", Quit},
};

}  // namespace
