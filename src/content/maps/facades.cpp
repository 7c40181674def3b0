/*
 * Paints building fronts into textures. A Facade reads its colours, picks a bay painter by the
 * name of its style and runs it on four bays, so that windows vary within one picture. The
 * painters build on PaintWindow or PaintGlass and work from back to front, later shapes covering
 * earlier ones. Shopfronts paints its shops in a grid on a single texture and records where each
 * one lies.
 */
#include "content/maps/facades.h"

#include "platform/ui/painter.h"

namespace content {
namespace {

constexpr float kBay = 128;  // pixels
constexpr Vec2 kShop{384, 200};
constexpr int kShopColumns = 4;
constexpr Color kSkyInGlass = Color::Hex(0x9CC8E8), kDarkGlass = Color::Hex(0x2C4460), kShade = kBlack.WithAlpha(0.2f);

/// A pane that mirrors the sky, set back far enough to be shaded along its top.
void PaintGlass(Painter& painter, Vec2 corner, Vec2 size, float light, Color dark = kDarkGlass) {
    painter.Box(corner, size)
        .Fill(Brush::Linear(corner, corner + Vec2{size.x * 0.3f, size.y},
                            {Lerp(dark, kSkyInGlass, light), Lerp(dark, kSkyInGlass, light * 0.2f)}));
    painter.Box(corner, {size.x, 5}).Fill(kShade);
}

// The glass ends at pixel 100 whatever its height, so sills line up. A window of 42 by 68 starts
// at (43, 32), and its frame reaches 5 pixels further all round.
void PaintWindow(Painter& painter, const Facade& look, Vec2 size, RandomStream& random) {
    const Vec2 corner{(kBay - size.x) / 2, 100 - size.y};
    painter.Box(corner - 5.f, size + 10.f).Fill(look.trim);
    PaintGlass(painter, corner, size, random.Range(0.4f, 0.95f));
    // The blind goes over the glass but under the glazing bars, which are drawn next.
    if (random.Chance(0.4f))
        painter.Box(corner, {size.x, size.y * random.Range(0.25f, 0.5f)}).Fill(Color::Hex(0xE6DCC6));
    painter.Box({kBay / 2 - 1.5f, corner.y}, {3, size.y})
        .Box(corner + Vec2{0, size.y * 0.3f}, {size.x, 3})
        .Fill(look.trim);
    painter.Box({corner.x - 8, 107}, {size.x + 16, 5})
        .Fill(kShade)
        .Box({corner.x - 9, 102}, {size.x + 18, 5})
        .Fill(look.trim);
}

void PaintShuttered(Painter& painter, const Facade& look, RandomStream& random) {
    PaintWindow(painter, look, {42, 68}, random);
    // The shutters span 19 to 38 and 90 to 109, right up against the frame, which runs from 38 to
    // 90. A window of another width means moving them.
    for (float x : {19.f, 90.f}) {
        painter.Box({x, 30}, {19, 71}).Fill(look.accent);
        for (float y = 35; y < 98; y += 7) painter.Box({x + 3, y}, {13, 2}).Fill(kShade);
    }
}

void PaintClassical(Painter& painter, const Facade& look, RandomStream& random) {
    // Where bays are stacked, the band at the foot of one storey meets the shade at the top of the
    // next and reads as a ledge with its shadow.
    painter.Box({0, 122}, {kBay, 6}).Fill(look.trim).Box({0, 0}, {kBay, 3}).Fill(kShade);
    PaintWindow(painter, look, {48, 70}, random);
    painter.Polygon({{30, 25}, {64, 10}, {98, 25}}).Fill(look.trim).Box({33, 25}, {62, 2}).Fill(kShade);
}

void PaintBrick(Painter& painter, const Facade& look, RandomStream& random) {
    // Sixteen rows of 8 pixels fill the bay, odd ones shifted by half a brick. A brick is one
    // pixel short both ways, which leaves the wall's own colour as the joint.
    for (int row = 0; row < 16; ++row)
        for (float x = row % 2 * 8.f; x < kBay; x += 16)
            painter.Box({x, row * 8.f}, {15, 7}).Fill(look.wall.Shaded(random.Range(0.84f, 1.06f)));
    PaintWindow(painter, look, {62, 68}, random);
    painter.Box({24, 19}, {80, 9}).Fill(look.trim);
}

void PaintModern(Painter& painter, const Facade& look, RandomStream& random) {
    // Painted first because the window's sill, at 102 to 107, lies across it. It is as wide as the
    // window's frame, 12 to 116.
    painter.Box({12, 100}, {104, 22}).Fill(look.accent);
    PaintWindow(painter, look, {94, 66}, random);
}

/// Ribbed sheet metal, with a strip of high windows under a band of the accent.
void PaintCladding(Painter& painter, const Facade& look, RandomStream& random) {
    for (float x = 0; x < kBay; x += 8)
        painter.Box({x, 0}, {2, kBay}).Fill(kShade).Box({x + 4, 0}, {2, kBay}).Fill(kWhite.WithAlpha(0.12f));
    painter.Box({0, 14}, {kBay, 8}).Fill(look.accent);
    PaintGlass(painter, {6, 30}, {kBay - 12, 22}, random.Range(0.5f, 0.9f));
    painter.Box({0, 28}, {kBay, 3}).Box({0, 52}, {kBay, 3}).Box({kBay / 2 - 1.5f, 30}, {3, 22}).Fill(look.trim);
}

void PaintCurtainWall(Painter& painter, const Facade& look, RandomStream& random) {
    // The accent stands in for the dark glass, and each pane draws its own light. Below the glass
    // the wall's colour shows.
    for (float x : {0.f, kBay / 2})
        PaintGlass(painter, {x, 0}, {kBay / 2, 100}, random.Range(0.55f, 0.9f), look.accent);
    painter.Box({0, 0}, {5, kBay}).Box({kBay / 2, 0}, {2, 100}).Box({0, 98}, {kBay, 3}).Fill(look.trim);
}

void PaintDisplay(Painter& painter, const DataNode& shop, RandomStream& random) {
    PaintGlass(painter, {24, 68}, {244, 106}, 0.6f);
    // Ten goods, 22 pixels apart, with their feet on the window's lower edge: 68 + 106 = 174.
    for (float x = 34; x < 250; x += 22) {
        const float height = random.Range(12.f, 30.f);
        painter.Box({x, 174 - height}, {16, height}, 4).Fill(FromHsv({random.Value(), 0.5f, 0.85f}));
    }
    for (float x : {85.f, 207.f}) painter.Icon(shop["icon"].String(), {x, 116}, 44).Fill(kWhite.WithAlpha(0.85f));
    painter.Box({144, 68}, {4, 106}).Fill(shop["colour"].Colour());
    PaintGlass(painter, {290, 68}, {66, 118}, 0.45f);
    painter.Box({296, 128}, {4, 24}).Box({290, 88}, {66, 3}).Fill(Color::Hex(0xE8E2D0));
}

void PaintShop(Painter& painter, const DataNode& shop, RandomStream& random) {
    const Color color = shop["colour"].Colour();
    painter.Box({0, 0}, kShop).Fill(Color::Hex(0xE4DCCB)).Box({0, 184}, {kShop.x, 16}).Fill(Color::Hex(0x9A958C));
    painter.Box({14, 56}, {kShop.x - 28, 144}).Fill(color.Shaded(0.7f)).Box({10, 8}, {kShop.x - 20, 48}, 4).Fill(color);
    painter.Write(shop["name"].String(), {kShop.x / 2, 32},
                  {.size = 34, .weight = FontWeight::Black, .tracking = 0.06f}, Color::Hex(0xFFF8E6), kShop.x - 50);
    PaintDisplay(painter, shop, random);
}

}  // namespace

Facade::Facade(const DataNode& look)
    : wall(look["wall"].Colour()),
      trim(look["trim"].Colour()),
      accent(look["accent"].Colour()),
      roof(look["roof"] ? std::optional(look["roof"].Colour()) : std::nullopt),
      balconies(look["balconies"].BoolOr(false)) {
    // The order has to match the names given to OneOf below, whose answer is the index: "glass",
    // the fifth, picks PaintCurtainWall.
    constexpr std::array kStyles{PaintShuttered, PaintClassical,   PaintBrick,
                                 PaintModern,    PaintCurtainWall, PaintCladding};
    const auto paintBay =
        kStyles[look["style"].OneOf({"shuttered", "classical", "brick", "modern", "glass", "cladding"})];
    Painter painter(2 * kBay, 2 * kBay, wall);
    RandomStream random(ChannelByte(wall.g));
    for (int bay = 0; bay < 4; ++bay) {
        // Bays 0 to 3 land at (0, 0), (128, 0), (0, 128) and (128, 128). The painters may read the
        // colours of *this, which are set by now, but not the material, which is made from their
        // work.
        paintBay(painter.Save().Translate(Vec2{bay % 2, bay / 2} * kBay), *this, random);
        painter.Restore();
    }
    material = MakeMaterial({.texture = MakeTexture(painter.ToBitmap(), {.anisotropic = true})});
}

Shopfronts::Shopfronts(const DataNode& list) {
    const std::vector<DataNode> entries = list.Items();
    // Rows are rounded up: nine shops need (9 + 3) / 4 = 3, which makes a picture of 1536 by 600.
    const Vec2 size = kShop * Vec2{kShopColumns, (entries.size() + kShopColumns - 1) / kShopColumns};
    Painter painter(int(size.x), int(size.y), kWhite);
    RandomStream random;
    for (const DataNode& shop : entries) {
        // The number of shops stored so far is this one's place in the grid, so push_back has to
        // come after this. Place 5 is column 1, row 1, at (384, 200).
        const Vec2 corner = kShop * Vec2{shops.size() % kShopColumns, shops.size() / kShopColumns};
        PaintShop(painter.Save().Translate(corner), shop, random);
        painter.Restore();
        // Drawn in by a pixel on each side, so that filtering at the edge does not pick up the
        // neighbouring shop.
        shops.push_back({{(corner + 1.f) / size, (corner + kShop - 1.f) / size},
                         shop["colour"].Colour(),
                         shop["awning"].BoolOr(false)});
    }
    material = MakeMaterial({.texture = MakeTexture(painter.ToBitmap(), {.repeat = false, .anisotropic = true})});
}

}  // namespace content
