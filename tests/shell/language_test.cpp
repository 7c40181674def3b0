/*
 * Plays the game through its own widgets to see which language it starts in, keeps and falls back
 * to, then holds the translation tables against the texts on the screens. The first two tests
 * drive a game process through Playtest. The last runs the engine in this process: it gathers
 * source texts from the loaded scenes and the part ranges into one set and looks them up in the
 * locales other than English.
 */
#include <set>

#include "content/content.h"
#include "content/parts/part_range.h"
#include "platform/scene/loading.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/text.h"
#include "platform/ui/translations.h"
#include "support/playtest.h"

namespace {

TEST(Language, TheFirstStartIsInTurkishAndOffersAChoiceThatIsKept) {
    // The constructor that takes flags stores "en" as the language, which would hide a first
    // start.
    Playtest game(Playtest::NoLanguageChosen{});
    game.Wait(0.1f);
    EXPECT_EQ(game.Widget("Drive")["text"], "Sür");
    EXPECT_EQ(game.Pref("mevcut_Dil"), "Turkish");
    game.Click("SetLanguage(Chinese)");
    game.Restart();
    game.Wait(0.1f);
    EXPECT_EQ(game.Widget("Drive")["text"], "驾驶");
    EXPECT_TRUE(game.Widget("SetLanguage(en)").is_null());
    game.Click("Language");
    game.Click("SetLanguage(Portuguse)");
    EXPECT_EQ(game.Widget("Drive")["text"], "Dirigir");
}

TEST(Language, AStoredNameMatchesInAnyCaseAndAnUnknownOneGivesEnglish) {
    Playtest game;
    for (const auto& [stored, shown] : {std::pair{"turkish", "Sür"}, {"German", "Drive"}}) {
        game("pref mevcut_Dil string {}", stored);
        game("load Garage");
        game.Wait(0.1f);
        EXPECT_EQ(game.Widget("Drive")["text"], shown);
        // The stored name stays as it was written, even when English is shown in its place.
        EXPECT_EQ(game.Pref("mevcut_Dil"), stored);
    }
    EXPECT_TRUE(game.TakeLog("Language 'German' not found. Defaulting to English."));
}

class LanguageTables : public EngineTest {
protected:
    /// Those of hidden screens too.
    void CollectSources() {
        for (const Ref<Text>& label : FindComponents<Text>(Inactive::Include)) sources.insert(label->Source());
        for (const Ref<Dropdown>& list : FindComponents<Dropdown>(Inactive::Include))
            if (list->translated) sources.insert(list->options.begin(), list->options.end());
    }

    std::set<std::string> sources;
};

/// Figures, signs and the game's name need no translation.
bool HasWords(const std::string& text) {
    // Only the letters a to z count, so "%85" and a text all in capitals are skipped.
    return std::ranges::any_of(text, [](char each) { return each >= 'a' && each <= 'z'; });
}

TEST_F(LanguageTables, EveryTextOnTheScreensIsInEveryLanguage) {
    for (const bool mobile : {false, true}) {
        Restart(mobile);
        // Restart has put a new engine in place, so the content is registered again before a scene
        // loads.
        content::Register();
        for (const char* scene : {"Garage", "City", "City_Online", "Brasil", "Brasil_Online", "Dag_Yolu",
                                  "Dag_Yolu_Online", "Sehir_2", "Sehir_2_Online"}) {
            const Operation load = The<Library>().LoadScene(scene);
            ASSERT_TRUE(RunUntil([&] { return load.Done(); }, 10));
            Run(1);
            CollectSources();
        }
    }
    for (const PartInfo& part : kParts) {
        const auto& range = content::RangeOf(part.type);
        sources.emplace(range.title);
        for (const auto& variant : range.variants) sources.insert(variant.name);
    }
    // Each text goes in as a JSON string, so a line break inside it is escaped and the list keeps
    // one text to a line.
    std::string missing;
    for (const std::string& source : sources)
        if (HasWords(source) && std::ranges::any_of(The<Translations>().Locales(), [&](const Locale& locale) {
                return locale.code != "en" && !locale.texts.contains(source);
            }))
            missing += Json(source).dump() + '\n';
    // With no locales loaded, nothing would count as missing and the check below would pass, so
    // their number is checked too.
    EXPECT_EQ(The<Translations>().Locales().size(), 6);
    EXPECT_TRUE(missing.empty()) << "Add these to data/languages:\n" << missing;
}

}  // namespace
