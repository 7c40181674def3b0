#include <filesystem>

#include <gmock/gmock.h>

#include "support/child_process.h"
#include "support/engine_test.h"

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

}  // namespace
