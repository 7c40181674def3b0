/*
 * Exercises the preference store and the settings file against a real disk. Tests write through
 * Prefs(), then either restart the engine, which rereads the files, or read the database with a
 * PreferenceTable of their own, past anything held in memory. Trouble comes from a file size
 * limit, from killing a forked child, and from overwriting files while the engine is down.
 */
#include <csignal>
#include <filesystem>

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/store/config.h"
#include "platform/store/files.h"
#include "platform/store/preferences.h"
#include "support/engine_test.h"

namespace {

/// While it lives, no file can grow beyond `bytes`.
class FullDisk {
public:
    // Lowers only the soft limit and keeps the hard one, since an unprivileged process could not
    // raise a lowered hard limit again in the destructor.
    explicit FullDisk(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &before);
        const rlimit limit{bytes, before.rlim_max};
        // Exceeding the limit raises SIGXFSZ, which ends the process by default. Ignored, it lets
        // the write fail with an error that the store can handle.
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &before); }

private:
    rlimit before;
};

class Store : public EngineTest {
protected:
    PreferenceMap OnDisk() { return PreferenceTable(PlayerFile("preferences.db")).Read(); }

    /// Buys parts for ever, one a frame, and reports the count after each frame.
    [[noreturn]] void ShopForEver(int report) {
        Restart();
        for (int bought = Prefs().GetInt("parts") + 1;; ++bought) {
            Prefs().SetInt("parts", bought);
            // Eight keys take turns, so each save carries a large new value while the database
            // stays near 40,000 characters.
            Prefs().SetString(fmt::format("receipt{}", bought % 8), std::string(5000, 'x') + std::to_string(bought));
            Prefs().SetInt("spent", bought * 300);
            Prefs().Save();
            RunFrames(1);
            // The report follows the save, so a reported count must already be on disk. _exit
            // keeps the child from running the parent's test clean-up.
            if (write(report, &bought, sizeof bought) < 0) _exit(1);
        }
    }

    /// Kills a shopping process `delay` after its first purchase, and gives the last purchase that it reported.
    int KillWhileShopping(useconds_t delay) {
        // The engine goes before the fork, so that parent and child do not share its open files.
        engine.reset();
        int ends[2], reported = 0;
        EXPECT_EQ(pipe(ends), 0);
        const pid_t child = fork();
        if (child == 0) ShopForEver(ends[1]);
        // With its own write end open, the parent would never see the end of the pipe, and the
        // draining loop below would hang.
        close(ends[1]);
        EXPECT_GT(read(ends[0], &reported, sizeof reported), 0);
        usleep(delay);
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        while (read(ends[0], &reported, sizeof reported) > 0) continue;
        close(ends[0]);
        return reported;
    }
};

TEST_F(Store, KeepsEachTypeAcrossARestart) {
    // The length is explicit because of the zero byte inside: ş takes two bytes, "apka'); --" ten,
    // the zero one and "end" three, 16 in all.
    const std::string text("şapka'); --\0end", 16);
    Prefs().SetInt("int", -3);
    Prefs().SetFloat("float", 2);
    Prefs().SetString("text", text);
    Prefs().SetInt("gone", 1);
    Restart();
    Prefs().DeleteKey("gone");
    Restart();
    EXPECT_EQ(Prefs().GetInt("int"), -3);
    EXPECT_EQ(Prefs().GetFloat("float"), 2);
    EXPECT_EQ(Prefs().GetString("text"), text);
    EXPECT_EQ(Prefs().GetInt("float", 7), 7);
    EXPECT_FALSE(Prefs().HasKey("gone"));
}

TEST_F(Store, WritesWithinASecondAndOnlyWhatChanged) {
    Prefs().SetInt("money", 5);
    RunFrames(1);
    EXPECT_TRUE(OnDisk().empty());
    Run(1);
    EXPECT_EQ(OnDisk().size(), 1u);

    // The value equals the stored one, so saving has nothing to write and the limit of 0 goes
    // unnoticed.
    const FullDisk anyWriteFails(0);
    Prefs().SetInt("money", 5);
    Prefs().Save();
    Run(2);
}

TEST_F(Store, AKilledProcessNeitherLosesNorTearsAPurchase) {
    for (useconds_t delay = 0; delay < 8000; delay += 330) {
        const int reported = KillWhileShopping(delay);
        Restart();
        // The count may exceed the report, as the kill can fall between the save and the report.
        EXPECT_GE(Prefs().GetInt("parts"), reported);
        EXPECT_EQ(Prefs().GetInt("spent"), Prefs().GetInt("parts") * 300);
        EXPECT_FALSE(TakeLog("damaged"));
    }
}

TEST_F(Store, AFullDiskLosesNothingAndTheSaveFollowsOnceThereIsRoom) {
    Prefs().SetInt("money", 5);
    Restart();
    {
        const FullDisk full(16'000);
        Prefs().SetInt("money", 1);
        Prefs().SetString("purchase", std::string(50'000, 'x'));
        Run(3);
        EXPECT_THROW(WriteFileWhole(PlayerFile("preferences.good.db"), std::string(50'000, 'x')), std::system_error);
    }
    EXPECT_TRUE(TakeLog("could not be saved"));
    EXPECT_EQ(OnDisk(), (PreferenceMap{{"money", 5}}));
    // The failed WriteFileWhole must have left the earlier good copy as it was.
    EXPECT_EQ(PreferenceTable(PlayerFile("preferences.good.db")).Read(), OnDisk());
    Run(1);
    EXPECT_EQ(OnDisk().size(), 2u);
}

TEST_F(Store, ADamagedFileIsSetAsideAndTheLastGoodCopyUsed) {
    Prefs().SetInt("money", 5);
    Restart();
    const std::string path = PlayerFile("preferences.db"), good = ReadTextFile(path);
    // The torn file keeps its true first 4096 bytes, so it goes wrong only further in.
    const std::string rubbish(9000, '?'), torn = good.substr(0, 4096) + std::string(4096, '\x7f');
    for (const std::string& damage : {rubbish, torn, std::string()}) {
        engine.reset();
        dataFolder.Write("preferences.db", damage);
        Restart();
        EXPECT_EQ(Prefs().GetInt("money"), 5);
    }
    EXPECT_EQ(ReadTextFile(path + ".damaged"), rubbish);
    EXPECT_EQ(ReadTextFile(path + ".damaged-2"), torn);

    engine.reset();
    for (const char* name : {"preferences.db", "preferences.good.db"}) dataFolder.Write(name, rubbish);
    Restart();
    Prefs().SetInt("fresh", 1);
    Run(1);
    EXPECT_EQ(OnDisk(), (PreferenceMap{{"fresh", 1}}));
}

TEST_F(Store, ThePlayersSettingsOverrideTheDefaults) {
    EXPECT_EQ(Config()["controls"]["touch"].String(), "auto");
    dataFolder.Write("settings.toml", "[controls]\ntouch = 'on'");
    Restart();
    EXPECT_EQ(Config()["controls"]["touch"].String(), "on");
    // A bare word is no TOML value, so Config, which the matcher calls itself, throws and names
    // the file, line and key.
    dataFolder.Write("settings.toml", "[controls]\ntouch = on");
    Restart();
    EXPECT_THAT(Config, testing::ThrowsMessage<DataError>(testing::HasSubstr("settings.toml:2: touch")));
}

}  // namespace
