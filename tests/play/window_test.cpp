#include <filesystem>
#include <fstream>

#include <gmock/gmock.h>

#include "support/child_process.h"
#include "support/engine_test.h"
#include "support/playtest.h"

namespace {

using testing::HasSubstr;

/// The real game, started by a shell script that finds it in $GAME.
struct RealGame : testing::Test {
    /// Gives the exit status, and keeps all that was printed.
    int Run(const std::string& script, bool withDisplay) {
        std::vector<std::string> command{"env", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "-u", "XDG_RUNTIME_DIR"};
        command.insert(command.end(), {"SDL_AUDIODRIVER=dummy", "XDG_DATA_HOME=" + home.Path(),
                                       "GAME=" + ChildProcess::Built("brelon"), "timeout", "120"});
        if (withDisplay) command.insert(command.end(), {"xvfb-run", "-a", "-s", "-screen 0 1280x720x24"});
        command.insert(command.end(), {"bash", "-c", "exec 2>&1; " + script});
        ChildProcess process(command);
        output = process.ReadAll();
        return process.Wait();
    }

    TemporaryFolder home;
    std::string output;
};

TEST_F(RealGame, OpensAWindowTakesInputAndQuitsCleanly) {
    const char* script = R"(
        set -e
        "$GAME" & game=$!
        window=$(xdotool search --sync --onlyvisible --name '^Brelon$')
        xdotool windowfocus "$window" mousemove 300 300 click 1 key w F11 F11 windowsize "$window" 960 540 sleep 2
        kill -TERM $game
        wait $game)";
    EXPECT_EQ(Run(script, true), 0) << output;
    EXPECT_THAT(output, Not(HasSubstr("error:")));
    EXPECT_TRUE(std::filesystem::is_directory(home.Path() + "/brelon"));
}

TEST_F(RealGame, SaysWhyItCannotStart) {
    EXPECT_EQ(Run("\"$GAME\"", false), 1);
    EXPECT_THAT(output, HasSubstr("no display"));

    std::filesystem::create_directory(home.Path() + "/brelon");
    home.Write("brelon/settings.toml", "[controls]\ntouch = \"sometimes\"\n");
    EXPECT_EQ(Run("\"$GAME\"", true), 1);
    EXPECT_THAT(output, HasSubstr("settings.toml:2"));
}

/// One kind of vehicle taken to one world, in the real window.
struct Trip {
    int car;
    const char* kind;
    int scene;
};

void PrintTo(const Trip& trip, std::ostream* out) {
    *out << trip.kind << " " << trip.car << " to scene " << trip.scene;
}

class DrivingInTheWindow : public RealGame, public testing::WithParamInterface<Trip> {
protected:
    /// How much two pictures of the screen differ, as the mean difference of their grey levels.
    double Change(const std::string& a, const std::string& b) const {
        const std::string first = Read(a), second = Read(b);
        if (first.empty() || first.size() != second.size()) return -1;
        double sum = 0;
        for (std::size_t i = 0; i < first.size(); ++i) sum += std::abs(int(first[i] & 0xFF) - int(second[i] & 0xFF));
        return sum / double(first.size());
    }

private:
    std::string Read(const std::string& name) const {
        std::ifstream file(home.Path() + "/" + name, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), {}};
    }
};

/// A player who owns that car and holds tickets chooses a world from the menu, drives off and quits there.
TEST_P(DrivingInTheWindow, TheMenuTakesTheCarToItsWorldAndItDrivesOff) {
    const Trip trip = GetParam();
    // The save, and where the buttons stand, come from the same game without a window, at the window's size.
    std::vector<Vec2> at;
    {
        Playtest game;
        game("pref CarID int {}", trip.car);
        game("pref Car{} int 3", trip.car);
        game.Wait(1);
        for (const std::string& button :
             std::vector<std::string>{"Drive", "SingleGir", fmt::format("Single_Maplar({})", trip.scene)}) {
            at.push_back(game.CenterOf(button));
            if (button.starts_with("Single_Maplar")) break;
            game.Click(button);
            game.Wait(1);
        }
        game("pref Single_card_Count int 5");
        game.Restart();
        std::filesystem::copy(game.dataFolder.Path(), home.Path() + "/brelon");
    }
    const auto click = [&](int i) { return fmt::format("click {} {}", int(at[i].x), int(at[i].y)); };
    const std::string grab =
        "ffmpeg -loglevel error -y -f x11grab -video_size 1280x720 -i \"$DISPLAY\" -frames:v 1 "
        "-f rawvideo -pix_fmt gray ";
    // Clicks are paced as a person's, since a busy machine may draw the menus slowly. A car restores its plate as it
    // starts: once in the garage, and again in the world; until then the world's tile is tapped again.
    const std::string script = fmt::format(R"(
        set -e
        cd "$XDG_DATA_HOME"
        click() {{ xdotool mousemove $1 $2 sleep 0.4 mousedown 1 sleep 0.1 mouseup 1 sleep 3; }}
        plates() {{ grep -c 'Kaydedilen Plaka' game.log || true; }}
        "$GAME" > game.log 2>&1 & game=$!
        window=$(xdotool search --sync --onlyvisible --name '^Brelon$')
        xdotool windowfocus "$window"
        for i in $(seq 120); do [ $(plates) -ge 1 ] && break; sleep 0.5; done
        {}; {}
        for tap in $(seq 6); do
            [ $(plates) -ge 2 ] && break
            {}
            for i in $(seq 20); do [ $(plates) -ge 2 ] && break; sleep 0.5; done
        done
        sleep 2
        {} before.raw; sleep 0.5; {} still.raw
        xdotool keydown w; sleep 3; {} after.raw; xdotool keyup w
        kill -TERM $game
        status=0; wait $game || status=$?
        cat game.log
        exit $status)",
                                           click(0), click(1), click(2), grab, grab, grab);
    EXPECT_EQ(Run(script, true), 0) << output;
    std::size_t plates = 0;
    for (std::size_t at = output.find("Kaydedilen Plaka"); at != std::string::npos;
         at = output.find("Kaydedilen Plaka", at + 1))
        ++plates;
    EXPECT_GE(plates, 2u) << "the car did not reach the world\n" << output;
    EXPECT_THAT(output, Not(HasSubstr("error:")));
    const double standing = Change("before.raw", "still.raw"), driving = Change("before.raw", "after.raw");
    EXPECT_GE(standing, 0) << "no picture of the screen";
    EXPECT_GT(driving, 3 * standing + 2) << trip.kind << " standing " << standing << ", driving " << driving;
}

INSTANTIATE_TEST_SUITE_P(EachKind, DrivingInTheWindow,
                         testing::Values(Trip{4, "Vehicle", 5}, Trip{31, "isVekrin", 6}, Trip{18, "hexel_car", 7},
                                         Trip{25, "bike", 8}),
                         [](const auto& each) { return fmt::format("{}In{}", each.param.kind, each.param.scene); });

}  // namespace
