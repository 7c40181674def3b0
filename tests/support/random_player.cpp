/*
 * Drives a running game with seeded random input, alternating one action and one look until the
 * time is up or a fault is found. Actions become text commands that pass through Send, which
 * remembers the latest for the fault report and starts the game again when it answers that it has
 * ended. Look reads back the log, the scene and the widgets, and refills the list of controls from
 * which the next action picks its target. Game time is the sum of the waits asked for here, not a
 * clock read from the game.
 */
#include "support/random_player.h"

#include <array>

namespace {

constexpr float kWidth = 1280, kHeight = 720;  ///< the playtest's screen
constexpr float kAdSeconds = 42;               ///< an ad's offer counts down 40 s before its reward
constexpr std::size_t kCommandsKept = 120;     ///< shown with a fault

constexpr std::array kKeys{
    "w", "a", "s", "d", "upArrow", "downArrow", "leftArrow", "rightArrow", "space",     "c",     "l",
    "q", "e", "h", "f", "g",       "m",         "backspace", "escape",     "leftShift", "enter", "tab"};
constexpr std::array kPadControls{"leftStick/x", "leftStick/y",  "rightStick/x", "rightStick/y",
                                  "leftTrigger", "rightTrigger", "buttonSouth",  "buttonEast",
                                  "buttonWest",  "buttonNorth",  "start"};
constexpr std::array kMaps{"City", "Brasil", "Dag_Yolu", "Sehir_2"};
constexpr std::array kGaragePages{"Parts", "Paint", "Tuning"};
constexpr std::array kWords{"selam",  "Ayla", "",      "<b>kalın</b>", "1234567890123456789012345678901234567890",
                            "çğıöşü", "汽车", "مرحبا", "-1",           "%s%n{}"};

}  // namespace

// The game is held by reference and must outlive the player. The seed fixes the sequence of random
// draws, so a run can be repeated as far as the game answers the same way.
RandomPlayer::RandomPlayer(Playtest& game, unsigned seed, bool touch)
    : game(game), seed(seed), touch(touch), random(seed) {}

std::string RandomPlayer::Summary() const {
    return fmt::format("seed {}, {}: {:.1f} game minutes, {} inputs, {} scenes, {} rooms, {} quits", seed,
                       touch ? "touch" : "mouse", seconds / 60, tally.inputs, tally.scenes, tally.rooms, tally.quits);
}

void RandomPlayer::Play(float minutes) {
    // The end counts from the time already played, so a second call goes on where the first
    // stopped. An action under way is not cut short, so play may run somewhat past it.
    const float end = seconds + minutes * 60;
    // The first look comes before any action, since without it no control would be known to be in
    // reach.
    Look();
    while (!Failed() && seconds < end) {
        Act();
        Look();
    }
    tally.minutes = seconds / 60;
}

void RandomPlayer::Act() {
    using Action = void (RandomPlayer::*)();
    struct Weighted {
        int weight;
        Action action;
    };
    static constexpr Weighted kActions[]{
        {40, &RandomPlayer::TapControl}, {8, &RandomPlayer::TapSpot},     {10, &RandomPlayer::HoldControl},
        {14, &RandomPlayer::StrikeKey},  {6, &RandomPlayer::Drag},        {4, &RandomPlayer::Slide},
        {3, &RandomPlayer::Type},        {3, &RandomPlayer::MovePad},     {1, &RandomPlayer::Tilt},
        {6, &RandomPlayer::Dawdle},      {5, &RandomPlayer::ChangeScene}, {1, &RandomPlayer::Draw},
    };
    int total = 0;
    for (const Weighted& action : kActions) total += action.weight;
    ++tally.inputs;
    // The weights add up to 101, so the pick is 0 to 100 and each weight is a share of that. A
    // pick of 45 less 40 leaves 5, and less 8 gives -3, which chooses TapSpot. As the pick is
    // below the total, the loop always finds an action.
    int pick = Below(total);
    for (const Weighted& action : kActions)
        if ((pick -= action.weight) < 0) return (this->*action.action)();
}

void RandomPlayer::TapControl() {
    if (inReach.empty()) return TapSpot();
    const Control& control = inReach[Below(static_cast<int>(inReach.size()))];
    // The point falls in the middle two fifths of each side, clear of the edges: a control at x
    // 100 and 200 wide is tapped between 160 and 240.
    const float x = control.x + control.width * Uniform(0.3f, 0.7f),
                y = control.y + control.height * Uniform(0.3f, 0.7f);
    Point("down", x, y);
    Wait(Uniform(0, 0.15f));
    Point("up", x, y);
    Wait(Uniform(0.05f, 0.6f));
}

void RandomPlayer::TapSpot() {
    // One less than the size, because Point rounds to whole pixels: x ends between 0 and 1279.
    const float x = Uniform(0, kWidth - 1), y = Uniform(0, kHeight - 1);
    Point("down", x, y);
    Wait(Uniform(0, 0.15f));
    Point("up", x, y);
    Wait(Uniform(0.05f, 0.5f));
}

/// Pedals, the horn, a held steering button: some controls do their work while held.
void RandomPlayer::HoldControl() {
    if (inReach.empty()) return Dawdle();
    const Control control = inReach[Below(static_cast<int>(inReach.size()))];
    const float x = control.x + control.width / 2, y = control.y + control.height / 2;
    Point("down", x, y);
    Wait(Uniform(0.3f, 3));
    Point("up", x, y);
    Wait(0.1f);
}

void RandomPlayer::StrikeKey() {
    const std::string key = kKeys[Below(kKeys.size())];
    Send(fmt::format("key {} down", key));
    Wait(Uniform(0.03f, 2.5f));
    Send(fmt::format("key {} up", key));
    Wait(Uniform(0.05f, 0.3f));
}

void RandomPlayer::Drag() {
    float x = Uniform(0, kWidth - 1), y = Uniform(0, kHeight - 1);
    const float dx = Uniform(-400, 400), dy = Uniform(-300, 300);
    // From 2 to 11 moves, a thirtieth of a second apart. A dx of 300 in 10 steps moves 30 pixels
    // at a time and takes a third of a second; at the screen's edge the clamp holds the pointer
    // there.
    const int steps = 2 + Below(10);
    Point("down", x, y);
    for (int step = 0; step < steps; ++step) {
        x = std::clamp(x + dx / steps, 0.f, kWidth - 1);
        y = std::clamp(y + dy / steps, 0.f, kHeight - 1);
        Wait(1 / 30.f);
        Point("move", x, y);
    }
    Point("up", x, y);
    Wait(Uniform(0.05f, 0.4f));
}

// The pointer leads into the list of controls in reach, so it holds only until the next Look
// clears that list.
const RandomPlayer::Control* RandomPlayer::InReachOfKind(std::string_view kind) {
    std::vector<const Control*> found;
    for (const Control& control : inReach)
        if (control.kind == kind) found.push_back(&control);
    return found.empty() ? nullptr : found[Below(static_cast<int>(found.size()))];
}

void RandomPlayer::Slide() {
    const Control* slider = InReachOfKind("slider");
    // With no slider in reach the turn still goes to some input: TapControl, which itself falls
    // back to a bare spot.
    if (!slider) return TapControl();
    Send(fmt::format("slide {} {}", slider->name, Uniform(0, 1)));
    Wait(Uniform(0.05f, 0.5f));
}

void RandomPlayer::Type() {
    const Control* field = InReachOfKind("input");
    if (!field) return StrikeKey();
    // The word is an argument and not the pattern, so the braces in one of them are sent as they
    // stand.
    Send(fmt::format("type {} {}", field->name, kWords[Below(kWords.size())]));
    Wait(Uniform(0.05f, 0.3f));
}

void RandomPlayer::MovePad() {
    const std::string control = kPadControls[Below(kPadControls.size())];
    // A name with a slash is a stick's axis and takes -1 to 1. The triggers and buttons get 1
    // about seven times in ten, otherwise 0.
    const bool axis = control.find('/') != control.npos;
    Send(fmt::format("pad {} {}", control, axis ? Uniform(-1, 1) : Uniform(0, 1) > 0.3f ? 1.f : 0.f));
    Wait(Uniform(0.1f, 2));
    // Back to rest, so that a stick or button does not stay pressed through the actions that
    // follow.
    Send(fmt::format("pad {} 0", control));
    Wait(0.05f);
}

void RandomPlayer::Tilt() {
    Send(fmt::format("tilt {} {} {}", Uniform(-1, 1), Uniform(-1, 1), Uniform(-1, 1)));
    Wait(Uniform(0.2f, 2));
}

/// Lets the game run: a car rolls on, a job's timer runs, a room's messages arrive.
void RandomPlayer::Dawdle() { Wait(Uniform(0.5f, 6)); }

/// Drawing is skipped between pictures, so a picture now and then sends the whole scene through the renderer.
void RandomPlayer::Draw() { Send(fmt::format("shot {}/look.png", game.dataFolder.Path())); }

void RandomPlayer::ChangeScene() {
    // A room is left as a player leaves it, through the map's menu, before the scene changes.
    if (scene.ends_with("_Online")) {
        Send("click Menu");
        Send("click Quit");
        Wait(2);
    }
    // Four in ten load a map, three open a page of the garage, two enter a room, and one loads the
    // bare garage. A choice of 5 gives page 5 - 4 = 1, "Paint".
    const int choice = Below(10);
    if (choice < 4) {
        Send(fmt::format("load {}", kMaps[choice]));
    } else if (choice < 7) {
        Send("load Garage");
        Wait(1.5f);
        Send("click NextCar(0)");
        Send("click OpenCustomizeMenu");
        Send(fmt::format("click {}", kGaragePages[choice - 4]));
    } else if (choice < 9) {
        EnterRoom();
    } else {
        Send("load Garage");
    }
    Wait(Uniform(0.5f, 3));
}

/// Through the menu and the lobby, as a player would, onto a random map; giving a name when asked for one.
void RandomPlayer::EnterRoom() {
    Send("load Garage");
    Wait(1);
    Send("click NextCar(0)");
    Send("click Drive");
    Send("click odaKur_Button");
    // With no tickets left, an ad's reward brings two more.
    if (!game.Widget("carReklam_Button").is_null()) {
        Send("click carReklam_Button");
        Wait(kAdSeconds);
        Send("click odaKur_Button");
    }
    // Polls four times per second of game time. After 15 s it goes on regardless: a refused click
    // comes back as an answer, not as an exception.
    for (float waited = 0; waited < 15 && !Failed(); waited += 0.25f) {
        if (game.Try("ui").dump().find("Entered to lobby") != std::string::npos) break;
        Wait(0.25f);
    }
    if (!game.Widget("nickPanel").is_null()) {
        Send("type nickPanel Rastgele");
        Send("click saveName");
    }
    Send("click multiplayer_1");
    Send(fmt::format("click Multi_Maplar({})", 1 + Below(4)));
    Send(fmt::format("type roomName_Input oda{}", seed));
    Send("click CreateRoom");
    for (float waited = 0; waited < 15 && !Failed(); waited += 0.25f) {
        // Only arrival in an online scene counts as a room; a room that never opens is no fault in
        // itself.
        if (game.Scene().ends_with("_Online")) {
            ++tally.rooms;
            break;
        }
        Wait(0.25f);
    }
}

/// A player may quit from a map's menu; a game that ended otherwise fails the test.
void RandomPlayer::Restart() {
    // HasFailure covers the whole test so far, so only a failure that appears during the restart
    // is put down to it.
    const bool failedBefore = ::testing::Test::HasFailure();
    game.Restart();
    ++tally.quits;
    if (!failedBefore && ::testing::Test::HasFailure()) Fail("the game did not end cleanly");
}

void RandomPlayer::Point(std::string_view phase, float x, float y) {
    if (touch) {
        Send(fmt::format("touch 1 {} {:.0f} {:.0f}", phase, x, y));
    } else {
        // The mouse moves first, so that the button goes down or up at the new point. A touch
        // carries its point in the same command.
        Send(fmt::format("mouse move {:.0f} {:.0f}", x, y));
        if (phase != "move") Send(fmt::format("mouse left {}", phase));
    }
}

void RandomPlayer::Wait(float seconds) {
    Send(fmt::format("wait {:.3f}", seconds));
    this->seconds += seconds;
}

Json RandomPlayer::Send(const std::string& command) {
    if (Failed()) return nullptr;
    lastCommands.push_back(command);
    if (lastCommands.size() > kCommandsKept) lastCommands.pop_front();
    Json answer = game.Try(command);
    // The command that met the ended game is not sent again to the new one; the caller gets the
    // error answer.
    if (answer.value("error", "") == "the game has ended") Restart();
    return answer;
}

void RandomPlayer::Look() {
    const Json log = Send("log");
    // After a fault Send gives null, on which value() would throw, so this must come before the
    // lines are read.
    if (Failed()) return;
    for (const Json& line : log.value("lines", Json::array()))
        if (line["level"] == "error") return Fail("the game logged an error: " + line["text"].get<std::string>());

    const std::string now = game.Try("scene").value("name", "");
    // The stored name starts empty, so the first scene seen counts as a change as well.
    if (now != scene) ++tally.scenes;
    scene = now;

    inReach.clear();
    for (const Json& widget : game.Try("ui").value("widgets", Json::array())) {
        // Texts and gauges are left out, so a screen that shows nothing else counts towards a dead
        // end.
        if (!widget["reachable"].get<bool>() || widget["kind"] == "text" || widget["kind"] == "gauge") continue;
        const std::vector<float> rect = widget["rect"];
        inReach.push_back({widget["name"], widget["kind"], rect[0], rect[1], rect[2], rect[3]});
    }
    // A loading screen counts too, as it would for a player.
    if (!inReach.empty())
        lastInReach = seconds;
    else if (seconds - lastInReach >= kDeadEndSeconds)
        Fail(fmt::format("a dead end: nothing in reach in {} for {} s, among {}", scene, kDeadEndSeconds, Shown()));
}

std::string RandomPlayer::Shown() {
    std::string shown;
    for (const Json& widget : game.Try("ui").value("widgets", Json::array()))
        shown += fmt::format("\n    {} {} {}{}", widget["kind"].get<std::string>(), widget["name"].get<std::string>(),
                             widget["rect"].dump(), widget["enabled"].get<bool>() ? "" : " disabled");
    return shown;
}

void RandomPlayer::Fail(const std::string& why) {
    // Only the first fault is reported. The flag also makes Send do nothing, so the rest of an
    // unfinished action sends no more commands and Play stops.
    if (std::exchange(failed, true)) return;
    std::string commands;
    for (const std::string& command : lastCommands) commands += "\n    " + command;
    ADD_FAILURE() << Summary() << " after " << seconds << " s: " << why << "\nThe last commands:" << commands;
}
