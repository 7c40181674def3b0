/*
 * Tests what surrounds the driver: the media player, the hanging ornament, the muffled cockpit and
 * the map's path finder. For the media player, the fixture puts its own `zenity` script in the
 * data folder and lets the selector start that in place of a real dialog. The script's output and
 * exit code then play the user's choice, and the test waits for the player's state or log to show
 * the result.
 */
#include <filesystem>
#include <thread>

#include "platform/audio/audio_mixer.h"
#include "platform/kits/solvar_scene_manager.h"
#include "platform/render/texture.h"
#include "platform/ui/image.h"
#include "support/listening.h"
#include "support/test_drive.h"
#include "world/cameras/map_views.h"
#include "world/driver/car_player.h"
#include "world/hud/media_player.h"

namespace {

class Cabin : public TestDrive {
protected:
    Cabin() {
        Spawn(0);
        selector = Object::Create("Media")->Add<MusicSelector>();
        selector->musicManager = selector->Owner().Add<MusicManager>();
        selector->musicManager->sceneManager = Solvar_SceneManager::Instance();
        RunFrames(1);
    }
    // The environment belongs to the whole process, so a changed PATH would reach the tests that
    // follow.
    ~Cabin() override { setenv("PATH", path.c_str(), 1); }

    /// Has a dialog program that runs `script` open, and waits for `outcome`.
    bool Pick(const std::string& script, const std::function<bool()>& outcome) {
        if (!script.empty())
            std::filesystem::permissions(dataFolder.Write("zenity", "#!/bin/sh\n" + script),
                                         std::filesystem::perms::owner_all);
        // PATH is replaced, not extended, so an installed dialog program cannot be found. With an
        // empty script nothing is there to start. The scripts still run, since /bin/sh is named in
        // full and echo and exit are built into it.
        setenv("PATH", dataFolder.Path().c_str(), 1);
        selector->OnButtonPress();
        return RunUntil(
            [&] {
                // The dialog is a separate process and needs real time to answer.
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
                return outcome();
            },
            60);
    }

    const std::string path = getenv("PATH");
    Ref<MusicSelector> selector;
};

TEST_F(Cabin, APickedVideoPlaysOnTheScreenWithItsSound) {
    // The space in the name shows that the path comes through the dialog whole.
    const std::string film = dataFolder.Path() + "/my film.mkv";
    const std::string make =
        "ffmpeg -v error -f lavfi -i 'color=red:640x360:d=1[a];color=blue:640x360:d=1[b];[a][b]concat' -f lavfi -i "
        "sine=440:d=2 -c:v mpeg4 -c:a flac '";
    // One second of red, then one of blue, under a steady tone. It must be made before Pick, which
    // takes ffmpeg off the PATH.
    ASSERT_EQ(std::system((make + film + "'").c_str()), 0);
    ASSERT_TRUE(Pick("echo '" + film + "'", [&] { return selector->musicManager->isPlaying; }));

    const auto shown = [&] { return vehicle->Get<Car_Player>()->Youtube_RawImage->texture->Pixels().At(10, 10); };
    EXPECT_GT(Peak(The<AudioMixer>().Record([&] { Run(0.5f); })), 0.05f);
    EXPECT_GT(shown().r, 0.9f);
    selector->musicManager->TogglePlayPause();
    // Two seconds would run past the film's end, so a picture that is still red proves the pause.
    // One more second after resuming reaches about 1.5 s, in the blue half.
    Run(2);
    EXPECT_GT(shown().r, 0.9f);
    selector->musicManager->TogglePlayPause();
    Run(1);
    EXPECT_GT(shown().b, 0.9f);
}

TEST_F(Cabin, NoDialogNoChoiceAndNoVideoAreEachOnlyLogged) {
    EXPECT_TRUE(Pick("", [&] { return TakeLog("could not be started"); }));
    EXPECT_TRUE(Pick("exit 1", [&] { return TakeLog("Operation cancelled"); }));
    EXPECT_TRUE(
        Pick("echo " + dataFolder.Write("notes.mp4", "not a film"), [&] { return TakeLog("not a video file"); }));
    EXPECT_FALSE(selector->musicManager->isPlaying);
}

TEST_F(Cabin, TheOrnamentSwingsInABendAndTheCockpitIsMuffled) {
    const Ref<Object> bead = vehicle->Find("Ornament");
    // Measured against the vehicle's own up, so the body's roll does not count as swing.
    const auto swing = [&] { return Angle(bead->Up(), vehicle->Up()); };
    EXPECT_LT(swing(), 1);
    Drive(1);
    Run(8);
    Drive(0.5f, 0, 1);
    EXPECT_TRUE(RunUntil([&] { return swing() > 15; }, 2));
    EXPECT_LT(Distance(bead->Position(), vehicle->Position()), 1.6f);

    for (float cutoff : {22000, 1700, 22000}) {
        Tap(Key::C);
        Run(1.1f);
        EXPECT_EQ(The<AudioMixer>().GetFloat("lowPassFrequency"), cutoff);
    }
}

using GridPaths = EngineTest;

TEST_F(GridPaths, GoRoundAWallOrAreNotFound) {
    for (int wallHeight : {2, 3}) {
        const auto picture = std::make_shared<Bitmap>(3, 3, kWhite);
        // With two cells of wall the gap is in the row farthest from the end point: three cells
        // along one side, one through the gap and three back make 7. Three cells close the column.
        for (int y = 0; y < wallHeight; ++y) picture->Set(1, 2 - y, kBlack);
        const auto navigator = Object::Create("Navigator")->Add<NavigatorSpriteBased>();
        navigator->mapTexture = picture;
        navigator->endPoint = {2, 0};
        RunFrames(1);
        EXPECT_EQ(navigator->path.size(), wallHeight == 2 ? 7u : 0u);
        EXPECT_EQ(TakeLog("Yol bulunamadı!"), wallHeight == 3);
    }
}

}  // namespace
