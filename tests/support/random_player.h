#pragma once

#include <deque>
#include <random>

#include "support/playtest.h"

/// A player who presses whatever comes to hand: seeded random taps on the controls in reach and on bare spots, keys,
/// drags, sliders, text, the gamepad and the tilt, and now and then a change of scene (the garage, its shop, paint and
/// tuning, each map, and an online room on the game's region). Everything goes in through the devices, as the
/// journeys' inputs do. It fails the test on an error in the game's log, on the game's end, and on a dead end: a
/// screen with nothing in reach for `kDeadEndSeconds` of game time.
class RandomPlayer {
public:
    /// Longer than the 40 s countdown that a rewarded ad's offer holds the screen for.
    static constexpr float kDeadEndSeconds = 45;

    struct Tally {
        float minutes = 0;  ///< of game time
        int inputs = 0;
        int scenes = 0;  ///< changes of the active scene, however they came
        int rooms = 0;   ///< online rooms entered
        int quits = 0;   ///< the game ended from its own menu, and was started again
    };

    /// `touch` must match the game's `--touch`.
    RandomPlayer(Playtest& game, unsigned seed, bool touch);

    /// Plays for that much game time, or until the first fault.
    void Play(float minutes);
    const Tally& Figures() const { return tally; }
    /// "seed 3, touch: 60.0 game minutes, 4301 inputs, 140 scenes, 31 rooms, 2 quits".
    std::string Summary() const;

private:
    struct Control {
        std::string name, kind;
        float x, y, width, height;
    };

    void Act();
    void TapControl();
    void TapSpot();
    void HoldControl();
    void StrikeKey();
    void Drag();
    void Slide();
    void Type();
    void MovePad();
    void Tilt();
    void Dawdle();
    void Draw();
    void ChangeScene();
    void EnterRoom();
    void Restart();

    /// A finger or the mouse, at a point in pixels.
    void Point(std::string_view phase, float x, float y);
    void Wait(float seconds);
    Json Send(const std::string& command);
    /// Fails on errors and on a dead end, and notes what is in reach.
    void Look();
    /// The visible widgets, a line each.
    std::string Shown();
    bool Failed() const { return failed; }
    void Fail(const std::string& why);

    float Uniform(float low, float high) { return std::uniform_real_distribution<float>{low, high}(random); }
    int Below(int count) { return std::uniform_int_distribution<int>{0, count - 1}(random); }
    /// One of the widgets in reach of that kind, at random; null when none is.
    const Control* InReachOfKind(std::string_view kind);

    Playtest& game;
    const unsigned seed;
    const bool touch;
    std::mt19937 random;
    std::vector<Control> inReach;
    std::string scene;
    float seconds = 0;      ///< of game time, played so far
    float lastInReach = 0;  ///< when something was last in reach
    std::deque<std::string> lastCommands;
    bool failed = false;
    Tally tally;
};
