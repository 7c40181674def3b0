/*
 * Raises one building from its footprint: panels for the storeys, a ground floor by kind, a roof,
 * and for towers a narrower crown. Raise makes a short-lived Mason, which works wall by wall and
 * storey by storey, then adds a hull and marks the plot on the chart. Details are placed in the
 * frame of a wall, where x runs along it as seen from outside, and negative z stands out into the
 * street. Meshes are looked up by the first corner of the footprint, so all parts of a building
 * are filed under one point. Random draws come from the site's shared stream.
 */
#include "content/maps/building.h"

namespace content {
namespace {

constexpr Color kRoofFelt = Color::Hex(0x8C8A88), kCanvas = Color::Hex(0xFAF4E6), kFlowers = Color::Hex(0x5C9C44);
constexpr int kTowerStoreys = 9;

// A negative `inwards` pushes the outline outwards, as the cornice and the plinth need.
Path Moved(const Path& footprint, float inwards, float lift) { return Block{.kerb = footprint}.Inset(inwards, lift); }

/// A picture on the wall plane of the current frame, in which x runs along the wall and z into it.
void AddPanel(MeshBuilder& mesh, Rect area, Rect picture) {
    // The area is measured up from the ground and the picture down from its top, hence 1 - v for
    // one and v for the other. The corners run clockwise from the top left, as seen from the
    // street.
    const auto corner = [&](float u, float v) {
        return mesh.Vertex({area.At({u, 1 - v}), 0}, -kForward, picture.At({u, v}));
    };
    const std::array corners{corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)};
    mesh.Face(corners[0], corners[1], corners[2]);
    mesh.Face(corners[0], corners[2], corners[3]);
}

void AddAwning(MeshBuilder& mesh, float left, float width, Color color) {
    // With an odd number of stripes both ends have the shop's own colour.
    constexpr int kStripes = 7;
    const Vec3 top{0, 3, 0}, edge{0, 2.55f, -1.5f}, hem{0, 2.3f, -1.5f};
    for (int i = 0; i < kStripes; ++i) {
        const Vec3 a = kRight * (left + width * i / kStripes), b = a + kRight * (width / kStripes);
        mesh.Tint(i % 2 ? kCanvas : color)
            .Quad(a + top, b + top, b + edge, a + edge)
            .Quad(a + edge, b + edge, b + hem, a + hem);
    }
    const Vec3 a = kRight * left, b = a + kRight * width;
    // The underside, seen from the pavement. Starting from `b` turns it the other way round from
    // the stripes above.
    mesh.Tint(color).Quad(b + top, a + top, a + hem, b + hem);
}

void AddBalcony(MeshBuilder& mesh, Vec3 foot, const Facade& facade, bool planted) {
    mesh.Tint(facade.trim).Box(foot + Vec3{0, 0.1f, -0.5f}, {2.7f, 0.2f, 1});
    mesh.Tint(planted ? facade.trim : facade.accent).Box(foot + Vec3{0, 0.55f, -0.45f}, {2.5f, 0.7f, 0.9f});
    // The flowers begin at 0.83, a little below the parapet's top at 0.9, so they seem to grow out
    // of it.
    if (planted) mesh.Tint(kFlowers).Box(foot + Vec3{0, 0.98f, -0.8f}, {2.1f, 0.3f, 0.35f});
}

class Mason {
public:
    Mason(Site& site, const Building& building, const Shopfronts& shopfronts)
        : site(site), building(building), facade(building.facade), shopfronts(shopfronts) {}

    void Raise() {
        const Path& plan = building.footprint;
        // A plain ground floor is as high as one with shops; homes have an ordinary storey.
        const float ground = building.ground == GroundFloor::Homes ? kStoreyHeight : kShopHeight;
        // `storeys` leaves out the ground floor, whose strip stays open here and is filled wall by
        // wall in the loop below.
        const float eaves = AddStoreys(plan, building.storeys, ground);
        for (int i = 0; i < std::ssize(plan); ++i) {
            const Wall wall = WallOf(plan, i);
            if (i < building.streetWalls && building.ground == GroundFloor::Shops)
                AddStreetFront(wall);
            else if (i < building.streetWalls && building.ground == GroundFloor::Homes)
                AddHomeFront(wall);
            else
                AddWindows(wall, 0, 1, ground);
        }
        if (building.tiles)
            AddPitchedRoof(eaves);
        else
            AddFlatRoof(plan, eaves);
        if (building.storeys >= kTowerStoreys) AddCrown(eaves);
        if (building.plinth > 0) AddPlinth(plan);
        // The hull is a lower and an upper ring of corners. It goes 3 m deeper than the lowest
        // ground, so that none of the slope runs free beneath it, and it ends at the eaves,
        // without roof or crown.
        Path hull = Moved(plan, 0, -3 - building.plinth);
        std::ranges::copy(Moved(plan, 0, eaves), std::back_inserter(hull));
        site.scenery.AddHull(hull);
    }

private:
    struct Wall {
        Pose frame;  ///< at its bottom left, as seen from outside, looking in
        float width;

        // Rounds to the nearest whole number of slots, and at least one. A wall of 11 m with a
        // pitch of 4 gets 3, and callers divide the width by that, so slots of 3.67 m fill it
        // exactly.
        int Count(float pitch) const { return std::max(1, int(std::lround(width / pitch))); }
    };

    // Relies on the clockwise footprint: from outside, a wall's first corner is on the right and
    // the next on the left. The cross product then points into the building; the other winding
    // would turn the fronts inwards. The remainder joins the last corner to the first.
    static Wall WallOf(const Path& plan, int index) {
        const Vec3 right = plan[index], left = plan[(index + 1) % plan.size()];
        return {{left, LookRotation(Cross(kUp, left - right))}, Distance(left, right)};
    }
    MeshBuilder& Mesh(Role role, const MaterialPtr& material = {}) {
        return site.scenery.Mesh(building.footprint[0], role, material);
    }

    void AddWindows(const Wall& wall, float base, int storeys, float storeyHeight) {
        MeshBuilder& mesh = Mesh(Role::Solid, facade.material).Tint(shade);
        const auto at = mesh.At(wall.frame);
        // One panel covers the whole wall and the picture repeats over it, once for two bays and
        // two storeys. Five bays by three storeys take 2.5 by 1.5 repeats.
        AddPanel(mesh, {{0, base}, {wall.width, base + storeys * storeyHeight}},
                 {{0, 0}, Vec2{wall.Count(kBayWidth), storeys} / 2.f});
    }

    /// Gives the height that they reach.
    float AddStoreys(const Path& plan, int storeys, float base) {
        for (int i = 0; i < std::ssize(plan); ++i) AddWindows(WallOf(plan, i), base, storeys, kStoreyHeight);
        return base + storeys * kStoreyHeight;
    }

    /// Never the same as the one before.
    const Shopfronts::Shop& NextShop() {
        const int count = int(shopfronts.shops.size());
        // A step from 1 to count - 1 cannot come round to the same shop: with six shops, 4 and a
        // step of 3 give 7 % 6 = 1. The list must not be empty, because its size is the divisor.
        lastShop = (lastShop + site.random.Range(1, count)) % count;
        return shopfronts.shops[lastShop];
    }

    void AddStreetFront(const Wall& wall) {
        MeshBuilder &fronts = Mesh(Role::Solid, shopfronts.material), &trim = Mesh(Role::Trim);
        const auto onFronts = fronts.At(wall.frame), onTrim = trim.At(wall.frame);
        const float width = wall.width / wall.Count(kShopWidth);
        for (int i = 0; i < wall.Count(kShopWidth); ++i) {
            const Shopfronts::Shop& shop = NextShop();
            AddPanel(fronts, {{i * width, 0}, {(i + 1) * width, kShopHeight}}, shop.picture);
            // The awning leaves 4% of the shop's width free on each side, so neighbours do not
            // touch.
            if (shop.awning) AddAwning(trim, (i + 0.04f) * width, width * 0.92f, shop.color);
        }
        trim.Tint(facade.trim).Box({wall.width / 2, kShopHeight + 0.1f, -0.1f}, {wall.width, 0.3f, 0.3f});
        // The storey right above the shops has no balconies. With three storeys, two get them;
        // above five, the number stays at four.
        AddBalconies(trim, wall, kShopHeight + kStoreyHeight, std::min(building.storeys, 5) - 1);
    }

    /// A ground floor that is lived in: windows, a front door every few bays, and flowers on some sills.
    void AddHomeFront(const Wall& wall) {
        AddWindows(wall, 0, 1, kStoreyHeight);
        MeshBuilder& trim = Mesh(Role::Trim);
        const auto onTrim = trim.At(wall.frame);
        const int bays = wall.Count(kBayWidth);
        // The first door is in bay 0 or 1, and a wall of one bay is sure to have it. From bay 1
        // the doors of an eight-bay wall are at 1, 4 and 7.
        const int firstDoor = site.random.Range(0, std::min(bays, 2));
        for (int bay = 0; bay < bays; ++bay) {
            const float middle = (bay + 0.5f) * wall.width / bays;
            if (bay % 3 == firstDoor % 3)
                AddFrontDoor(trim, middle);
            else if (site.random.Chance(0.4f))
                trim.Tint(kFlowers).Box({middle, 0.62f, -0.18f}, {1.3f, 0.3f, 0.36f});
        }
        trim.Tint(facade.trim).Box({wall.width / 2, kStoreyHeight, -0.06f}, {wall.width, 0.2f, 0.12f});
        AddBalconies(trim, wall, kStoreyHeight, std::min(building.storeys, 4));
    }

    /// In the frame of the wall, with its middle `middle` along it.
    void AddFrontDoor(MeshBuilder& mesh, float middle) {
        mesh.Tint(facade.accent).Box({middle, 1.15f, -0.04f}, {1.1f, 2.3f, 0.08f});
        mesh.Tint(facade.trim);
        for (float side : {-0.65f, 0.65f}) mesh.Box({middle + side, 1.2f, -0.1f}, {0.2f, 2.4f, 0.2f});
        mesh.Box({middle, 2.5f, -0.35f}, {1.8f, 0.14f, 0.7f});
        mesh.Tint(site.Tint("wall")).Box({middle, 0.1f, -0.45f}, {1.7f, 0.2f, 0.9f});
    }

    /// On `floors` storeys from the one at the height `first`.
    void AddBalconies(MeshBuilder& trim, const Wall& wall, float first, int floors) {
        const int bays = wall.Count(kBayWidth);
        // The end bays stay free, so a wall needs three bays to have a balcony. Seven bays get
        // them at 1, 3 and 5, and six at 1 and 4, which is even on both sides.
        for (int bay = 1; facade.balconies && bay < bays - 1; bay += bays % 2 ? 2 : 3)
            for (int storey = 0; storey < floors; ++storey)
                AddBalcony(trim, {(bay + 0.5f) * wall.width / bays, first + storey * kStoreyHeight, 0}, facade,
                           site.random.Chance(0.35f));
    }

    /// The stone base of a building on a slope, down to below the pavement at its lower end.
    void AddPlinth(const Path& plan) {
        // The base stands 0.15 proud of the wall and overlaps it by 0.2, which hides the joint; at
        // the bottom it goes 0.3 below the lowest ground.
        AddBand(Mesh(Role::Solid).Tint(site.Tint("wall")), Moved(plan, -0.15f, -building.plinth - 0.3f),
                Moved(plan, -0.15f, 0.2f), true);
    }

    // Slopes out from the wall to a lip half a metre beyond it, then rises straight to `height`
    // above the eaves. The roof has to begin at that same offset and height, as both callers
    // arrange, or a gap opens along the edge.
    void AddCornice(MeshBuilder& mesh, const Path& plan, float eaves, float height) {
        const Path lip = Moved(plan, -0.5f, eaves + 0.25f);
        AddBand(mesh.Tint(facade.trim), Moved(plan, 0, eaves - 0.15f), lip, true);
        AddBand(mesh, lip, Moved(plan, -0.5f, eaves + height), true);
    }

    void AddPitchedRoof(float eaves) {
        MeshBuilder& mesh = Mesh(Role::Solid);
        AddCornice(mesh, building.footprint, eaves, 0.45f);
        const Path ridge = Towards(0.62f, eaves + 4);
        AddBand(mesh.Tint(*building.tiles), Moved(building.footprint, -0.5f, eaves + 0.45f), ridge, true);
        // The slopes stop at a small flat top, the footprint shrunk by 62%, and this closes it.
        AddPatch(mesh, ridge);
        // The chimney is centred at 3.4 above the eaves and 3 m tall, so its foot is buried in the
        // slope and its top is 0.9 above the ridge.
        mesh.Tint(facade.wall).Box(Towards(0.4f, eaves + 3.4f)[0], {0.9f, 3, 0.9f});
    }

    void AddFlatRoof(const Path& plan, float eaves) {
        MeshBuilder& mesh = Mesh(Role::Solid);
        AddCornice(mesh, plan, eaves, 0.9f);
        AddPatch(mesh.Tint(facade.roof.value_or(kRoofFelt).Shaded(site.random.Range(0.9f, 1.3f))),
                 Moved(plan, -0.5f, eaves + 0.9f));
        // The hut is 2.4 high, so a centre at 2.1 sets its floor on the roof at 0.9. It is placed
        // by the building's own footprint even when `plan` is the crown's.
        const Vec3 hut = Towards(0.7f, eaves + 2.1f)[0];
        mesh.Tint(facade.wall).Box(hut, {3.5f, 2.4f, 3}, WallOf(plan, 0).frame.rotation);
    }

    /// A tower's narrower top, with its mast.
    void AddCrown(float eaves) {
        const Path plan = Towards(0.3f, 0);
        // Integer division: a tower of nine storeys gets a crown of two.
        const float top = AddStoreys(plan, building.storeys / 4, eaves);
        AddFlatRoof(plan, top);
        // A share of 1 draws all corners together in the middle, so the first of them will do.
        const Vec3 foot = Towards(1, top)[0];
        Mesh(Role::Solid).Tint(facade.trim).Cone(foot, foot + kUp * site.random.Range(4.f, 14.f), 0.35f, 0.08f, 4);
    }

    /// The footprint, raised and shrunk by that share towards its middle.
    Path Towards(float share, float lift) const {
        Vec3 middle{};
        for (Vec3 corner : building.footprint) middle += corner / float(building.footprint.size());
        Path shrunk;
        for (Vec3 corner : building.footprint) shrunk.push_back(Lerp(corner, middle, share) + kUp * lift);
        return shrunk;
    }

    Site& site;
    const Building& building;
    const Facade& facade;
    const Shopfronts& shopfronts;
    int lastShop = 0;
    // Drawn once, so all window walls of a building have the same tone. It must stay declared
    // after `site`, from which its initialiser reads.
    const Color shade = kWhite.Shaded(site.random.Range(0.93f, 1.f));
};

}  // namespace

void Raise(Site& site, const Building& building, const Shopfronts& shopfronts) {
    Mason(site, building, shopfronts).Raise();
    site.Chart(Moved(building.footprint, 0.4f, 0), Lerp(building.facade.wall, Color::Hex(0xC8BFAE), 0.6f));
}

}  // namespace content
