/*
 * Drives a game in a child process by sending one command line and reading one JSON line in
 * answer. Try returns whatever came back, Run throws unless the answer is ok, and the other
 * helpers are built on these two. Log lines are fetched from the game into log, which outlives
 * restarts; errors that no test has taken by the end are reported as failures. The data folder and
 * flags outlive restarts as well, so a new process carries on from what the old one stored.
 */
#include "support/playtest.h"

#include <algorithm>
#include <fstream>
#include <thread>

#include <unistd.h>

#include "support/room_peer.h"

namespace {

constexpr float kPollSeconds = 0.1f;

Json FirstWhere(const Json& items, const char* field, const Json& value) {
    // A const Json cannot add a missing field, so each item has to hold it.
    for (const Json& item : items)
        if (item[field] == value) return item;
    return nullptr;
}

}  // namespace

Playtest::Playtest(std::initializer_list<std::string> flags) : flags(flags) {
    // Without a region of its own, the game meets no other test's players.
    if (std::ranges::find(this->flags, "--rooms") == this->flags.end())
        this->flags.insert(this->flags.end(), {"--rooms", LoopbackAddress(FreeLoopbackPort())});
    Start();
    // Stored once in the data folder, so the widgets show English unless a test changes it.
    Run("pref mevcut_Dil string en");
}

Playtest::~Playtest() {
    Quit();
    for (const Json& line : log)
        if (line["level"] == "error") ADD_FAILURE() << "The game logged an error: " << line["text"];
}

void Playtest::Start() {
    std::vector<std::string> command{ChildProcess::Built("playtest"), "--data", dataFolder.Path()};
    command.insert(command.end(), flags.begin(), flags.end());
    // emplace first destroys the process still held here, which kills it. KillAndRestart relies on
    // this.
    process.emplace(command);
}

void Playtest::Quit() {
    // Try does not throw, so a game that has already died is reported through its exit status. The
    // answer brings the last log lines, which are gone once the process has ended.
    KeepLog(Try("quit"));
    EXPECT_EQ(process->Wait(), 0) << "The game did not end cleanly";
}

void Playtest::Restart() {
    Quit();
    Start();
}

void Playtest::KillAndRestart() {
    KeepLog(Run("log"));
    Start();
}

void Playtest::KillDuring(const std::string& command, std::chrono::microseconds delay) {
    // A killed game can no longer hand over its log, so it is fetched beforehand.
    KeepLog(Run("log"));
    process->WriteLine(command);
    std::this_thread::sleep_for(delay);
    // No answer is read, so the kill can land while the command is still at work.
    process.reset();
    Start();
}

std::size_t Playtest::ResidentBytes() const {
    std::ifstream statm{fmt::format("/proc/{}/statm", process->Id())};
    std::size_t pages = 0, resident = 0;
    // The file counts in pages and the second figure is the resident part: 25,000 pages of 4096
    // bytes are 102,400,000 bytes.
    statm >> pages >> resident;
    return resident * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

Json Playtest::Try(const std::string& command) {
    process->WriteLine(command);
    const std::string answer = process->ReadLine();
    // An empty line means that the output has closed, and it becomes an ordinary failed answer.
    return answer.empty() ? Json{{"ok", false}, {"error", "the game has ended"}} : Json::parse(answer);
}

Json Playtest::Run(const std::string& command) {
    Json answer = Try(command);
    if (answer["ok"] != true) throw std::runtime_error(command + ": " + answer["error"].get<std::string>());
    return answer;
}

bool Playtest::WaitUntil(const std::function<bool()>& condition, float seconds) {
    for (float waited = 0; waited < seconds; waited += kPollSeconds) {
        if (condition()) return true;
        Wait(kPollSeconds);
    }
    // One more look, as the last wait may have brought the condition about.
    return condition();
}

void Playtest::Hold(std::string_view key, float seconds) {
    (*this)("key {} down", key);
    Wait(seconds);
    (*this)("key {} up", key);
    // A further frame lets the game see the release before the next command.
    Wait(kFrame);
}

Json Playtest::Widget(std::string_view name) { return FirstWhere(Run("ui")["widgets"], "name", name); }

Vec2 Playtest::CenterOf(std::string_view widget) {
    const Json found = Widget(widget);
    if (found.is_null()) throw std::runtime_error(fmt::format("There is no visible widget \"{}\"", widget));
    const std::vector<float> rect = found["rect"];
    // The rectangle is left, top, width and height: {100, 200, 50, 20} has its centre at (125,
    // 210).
    return {rect[0] + rect[2] / 2, rect[1] + rect[3] / 2};
}

Json Playtest::PlayerVehicle() { return FirstWhere(Run("vehicles")["vehicles"], "player", true); }

bool Playtest::TakeLog(std::string_view text) {
    // Lines logged since the last fetch are still in the game, so they are brought over before the
    // search.
    KeepLog(Run("log"));
    return std::erase_if(log,
                         [&](const Json& line) { return line["text"].get<std::string>().find(text) != text.npos; });
}

void Playtest::KeepLog(const Json& answer) {
    // An answer without lines, such as the one Try makes up for an ended game, adds nothing.
    for (const Json& line : answer.value("lines", Json::array())) log.push_back(line);
}
