/*
 * Lets a random player loose on the whole game, by mouse and by touch, against a room server
 * process. Environment settings can narrow the run to one seed or one mode, or change its length.
 */
#include "support/long_form.h"
#include "support/random_player.h"
#include "support/room_server_process.h"

namespace {

/// The seeds that the suite plays, and each one's game time. `tools/abuse` plays one seed long.
std::vector<unsigned> Seeds() {
    const std::string seed = LongForm("BRELON_ABUSE_SEED", "");
    if (!seed.empty()) return {static_cast<unsigned>(std::stoul(seed))};
    return {1, 2};
}

void PlayRandomly(bool touch) {
    const std::string mode = LongForm("BRELON_ABUSE_MODE", "");
    // An empty mode plays both tests; a given one skips the other.
    if (!mode.empty() && mode != (touch ? "touch" : "mouse")) GTEST_SKIP() << "only " << mode << " is played";
    const float minutes = static_cast<float>(LongFormNumber("BRELON_ABUSE_MINUTES", 1.5));
    // Declared outside the loop, so one server outlives every game that connects to it.
    const RoomServerProcess server;
    for (const unsigned seed : Seeds()) {
        SCOPED_TRACE(seed);
        Playtest game = touch ? Playtest{"--touch", "--rooms", server.address} : Playtest{"--rooms", server.address};
        RandomPlayer player{game, seed, touch};
        player.Play(minutes);
        std::cout << player.Summary() << std::endl;
    }
}

TEST(Abuse, RandomPlayWithTheMouseMeetsNoErrorCrashOrDeadEnd) { PlayRandomly(false); }
TEST(Abuse, RandomPlayWithFingersMeetsNoErrorCrashOrDeadEnd) { PlayRandomly(true); }

}  // namespace
