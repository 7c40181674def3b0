#include <random>

#include "content/parts/part_range.h"
#include "support/long_form.h"
#include "support/playtest.h"

namespace {

constexpr int kCar = 31;  ///< offers every kind of part
constexpr int kBalance = 50'000'000;

/// Something on sale, brought up to the moment before the buy button is pressed.
struct Purchase {
    std::string button;    ///< that buys it
    std::string ownedKey;  ///< holds 3 once it is bought
    int price = 0;
};

int Digits(const std::string& text) {
    std::string digits;
    for (const char c : text)
        if (std::isdigit(static_cast<unsigned char>(c))) digits += c;
    return std::stoi(digits);
}

class PurchaseKills : public testing::Test {
protected:
    PurchaseKills() {
        game("pref TotalMoney int {}", kBalance);
        game("pref Car{} int 3", kCar);
    }

    /// A car not yet owned, on show.
    std::optional<Purchase> OfferCar() {
        const int id = 1 + static_cast<int>(random() % 39);
        if (id == kCar || game.Pref(fmt::format("Car{}", id)) == 3) return std::nullopt;
        game("click NextCar({})", id);
        return Purchase{"BuyCar", fmt::format("Car{}", id), Digits(game.Widget("vehiclePriceText")["text"])};
    }

    /// A part not yet owned, tried on, with its buy window open.
    std::optional<Purchase> OfferPart() {
        const PartInfo& part = kParts[random() % kParts.size()];
        const auto& variants = content::RangeOf(part.type).variants;
        if (variants.size() < 2) return std::nullopt;
        const int variant = 1 + static_cast<int>(random() % (variants.size() - 1));
        const std::string key = LockKey(kCar, part.type, variant);
        if (game.Pref(key) == 3) return std::nullopt;
        game("click NextCar({})", kCar);
        game.Wait(0.3f);
        game.Click("OpenCustomizeMenu");
        game.Click("Parts");
        if (!game.Try(fmt::format("click {}", part.name))["ok"]) return Abandon();
        const Json shown = game("ui");
        for (const Json& widget : shown["widgets"]) {
            const std::string name = widget["name"];
            if ((name.starts_with("Select") || name.starts_with("StepTo")) &&
                name.ends_with(fmt::format("({})", variant)))
                if (game.Try("click " + name)["ok"] && !game.Widget("BuyItem").is_null())
                    return Purchase{"BuyItem", key, variants[variant].price};
        }
        return Abandon();
    }

    std::nullopt_t Abandon() {
        game("load Garage");
        return std::nullopt;
    }

    /// How long a click takes to be answered, which is the span in which the kills fall.
    std::chrono::microseconds ClickTime() {
        constexpr int kClicks = 5;
        game.Wait(0.5f);  // booted
        const auto start = std::chrono::steady_clock::now();
        for (int click = 0; click < kClicks; ++click) game("click NextCar({})", click + 1);
        return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start) /
               kClicks;
    }

    Playtest game{"--no-render"};
    std::mt19937 random{7};
};

TEST_F(PurchaseKills, MoneyIsTakenExactlyWhenTheThingBoughtIsOwned) {
    const int kills = static_cast<int>(LongFormNumber("BRELON_ABUSE_KILLS", 40));
    int bought = 0, lost = 0;
    const std::chrono::microseconds span = ClickTime() * 3 / 2;
    for (int kill = 0; kill < kills;) {
        const std::optional<Purchase> purchase = random() % 2 ? OfferCar() : OfferPart();
        if (!purchase) continue;
        SCOPED_TRACE(purchase->ownedKey);
        const int before = game.Pref("TotalMoney");
        game.KillDuring("click " + purchase->button, std::chrono::microseconds{random() % (span.count() + 1)});
        ++kill;

        const bool owned = game.Pref(purchase->ownedKey) == 3;
        EXPECT_EQ(game.Pref("TotalMoney"), owned ? before - purchase->price : before);
        ++(owned ? bought : lost);
        // Sold back, so that a long run never runs out of things to buy.
        game("pref {} int 0", purchase->ownedKey);
    }
    std::cout << fmt::format("{} kills: {} purchases kept, {} lost whole", kills, bought, lost) << std::endl;
}

}  // namespace
