#include <map>

#include "online/sync/modification_sync.h"
#include "paint/body_paint.h"
#include "platform/net/network_view.h"
#include "platform/render/texture.h"
#include "platform/services/image_decoder.h"

namespace {

constexpr int kLargestSkinSide = 2048;  ///< pixels; a received skin may be no larger
constexpr std::size_t kLargestSkinBytes = 4 << 20;

/// How many skins each player may have decoded here: a few at once, then one every so often, so that one who sends
/// pictures without end costs the others next to nothing. An honest car sends one skin with each re-send.
class SkinBudget : public Service {
public:
    static constexpr float kBurst = 4;
    static constexpr float kSecondsEach = 10;

    /// Whether a skin from that player may be decoded now; it is then spent.
    bool Spend(int actor) {
        Account& account = accounts.try_emplace(actor, Account{kBurst, Time().unscaledNow}).first->second;
        const double now = Time().unscaledNow;
        account.left = std::min<float>(kBurst, account.left + static_cast<float>(now - account.at) / kSecondsEach);
        account.at = now;
        if (account.left >= 1) {
            account.left -= 1;
            account.warned = false;
            return true;
        }
        if (!std::exchange(account.warned, true))
            LogWarning("Player {} sends skins faster than one in {} s; they are dropped meanwhile", actor,
                       kSecondsEach);
        return false;
    }

private:
    struct Account {
        float left;  ///< skins
        double at;   ///< when it was counted, in seconds of real time
        bool warned = false;
    };
    std::map<int, Account> accounts;  ///< by actor
};

Color Sample(const Bitmap& picture, float x, float y) {
    const int x0 = std::clamp(static_cast<int>(x), 0, picture.width - 1), x1 = std::min(x0 + 1, picture.width - 1);
    const int y0 = std::clamp(static_cast<int>(y), 0, picture.height - 1), y1 = std::min(y0 + 1, picture.height - 1);
    const float fx = Clamp01(x - x0), fy = Clamp01(y - y0);
    const auto mix = [](Color a, Color b, float t) {
        return Color{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
    };
    return mix(mix(picture.At(x0, y0), picture.At(x1, y0), fx), mix(picture.At(x0, y1), picture.At(x1, y1), fx), fy);
}

}  // namespace

Bitmap CarModificationSync::ConvertToRGBA32(const Texture& texture) { return texture.Pixels(); }

Bitmap CarModificationSync::ResizeTexture(const Bitmap& picture, int width, int height) {
    Bitmap resized(width, height);
    if (picture.width <= 0 || picture.height <= 0) return resized;
    const float sx = static_cast<float>(picture.width) / width, sy = static_cast<float>(picture.height) / height;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            resized.Set(x, y, Sample(picture, (x + 0.5f) * sx - 0.5f, (y + 0.5f) * sy - 0.5f));
    return resized;
}

void CarModificationSync::TextureYansit(std::vector<std::uint8_t> texture) {
    if (!colorUy || !IsCopy() || !WorthDecoding(texture)) return;
    comingSkin = The<ImageDecoder>().Decode(std::string(texture.begin(), texture.end()), kLargestSkinSide);
    if (!wearing.Running()) wearing = StartRoutine(WearComingSkin());
}

bool CarModificationSync::WorthDecoding(const std::vector<std::uint8_t>& skin) {
    const bool jpeg = skin.size() > 3 && skin[0] == 0xFF && skin[1] == 0xD8;
    if (!jpeg || skin.size() > kLargestSkinBytes) {
        LogWarning("A skin that is no JPEG, or too large a file, was dropped");
        return false;
    }
    // Every re-send carries the same skin again: it costs nothing.
    const std::size_t hash = std::hash<std::string_view>()({reinterpret_cast<const char*>(skin.data()), skin.size()});
    if (hash == sentSkin) return false;
    const RoomPlayer* sender = View().Sender();
    if (!The<SkinBudget>().Spend(sender ? sender->actorNumber : 0)) return false;
    sentSkin = hash;
    return true;
}

Routine CarModificationSync::WearComingSkin() {
    // A skin sent meanwhile takes the place of the one awaited.
    while (!comingSkin->Done()) co_await NextFrame{};
    std::optional<Bitmap> picture = std::exchange(comingSkin, nullptr)->Take();
    if (!picture)
        LogWarning("A skin that could not be read, is over {0}x{0} or in more than {1} scans, was dropped",
                   kLargestSkinSide, kMostJpegScans);
    else if (colorUy)
        colorUy->ApplySkin(MakeTexture(std::move(*picture)));
}
