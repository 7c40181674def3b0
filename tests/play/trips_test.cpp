#include "support/long_form.h"
#include "support/playtest.h"

namespace {

constexpr std::array kMaps{"City", "Brasil", "Dag_Yolu", "Sehir_2"};
constexpr int kSettlingTrips = 8;        ///< caches and pools fill over the first two visits to each map
constexpr double kGrowthAllowed = 0.05;  ///< of the memory after them
constexpr double kMiB = 1 << 20;

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kMemoryIsTheGames = false;  // the sanitizer holds freed memory in quarantine
#else
constexpr bool kMemoryIsTheGames = true;
#endif

/// Out to a map, a drive and a picture there, and back to the garage for another picture.
void Trip(Playtest& game, int trip) {
    game("load {}", kMaps[trip % kMaps.size()]);
    game.Wait(2);
    game.Hold("w", 2);
    game("shot {}/trip.png", game.dataFolder.Path());
    game("load Garage");
    game.Wait(1);
    game("shot {}/trip.png", game.dataFolder.Path());
}

TEST(Trips, MemoryStaysFlatOverTripsBetweenTheGarageAndTheMaps) {
    const int trips = static_cast<int>(LongFormNumber("BRELON_ABUSE_TRIPS", 16));
    Playtest game;
    for (int trip = 0; trip < kSettlingTrips; ++trip) Trip(game, trip);
    const std::size_t settled = game.ResidentBytes();
    std::size_t highest = settled;
    for (int trip = kSettlingTrips; trip < trips; ++trip) {
        Trip(game, trip);
        highest = std::max(highest, game.ResidentBytes());
    }
    const std::size_t last = game.ResidentBytes();
    std::cout << fmt::format("{} trips: {:.0f} MiB after {}, {:.0f} MiB at most, {:.0f} MiB at the end", trips,
                             settled / kMiB, kSettlingTrips, highest / kMiB, last / kMiB)
              << std::endl;
    if (kMemoryIsTheGames) {
        EXPECT_LE(last, settled * (1 + kGrowthAllowed)) << last / kMiB << " MiB";
    }
}

}  // namespace
