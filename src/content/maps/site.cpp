/*
 * Holds what the generator's stages share: materials, colours, the relief and the map picture.
 * `Cover` keeps the three views of a surface in step, as it draws it, makes it drivable and charts
 * it at once. `Mark` only draws and `Chart` only fills the picture.
 */
#include "content/maps/site.h"

#include "content/maps/surfaces.h"

namespace content {
namespace {

constexpr int kPictureSize = 1280;

TexturePtr SlabTexture() {
    // Four by four slabs of 31 pixels with a joint of one. Ground textures repeat every 4 m, so a
    // slab is 1 m wide.
    constexpr float kSlab = 32;
    Painter painter(128, 128, kWhite.Shaded(0.8f));
    RandomStream random;
    for (float y = 0; y < 128; y += kSlab)
        for (float x = 0; x < 128; x += kSlab)
            painter.Box({x, y}, Vec2{kSlab - 1}).Fill(kWhite.Shaded(random.Range(0.92f, 1.f)));
    return MakeTexture(painter.ToBitmap(), {.anisotropic = true});
}

}  // namespace

Relief::Relief(const DataNode& land) {
    for (const DataNode& hill : land["hills"].Items())
        hills.push_back({hill["top"].Vector3(), hill["radius"].Float(1)});
}

float Relief::HeightAt(Vec3 point) const {
    float height = 0;
    // Hills add up. One 20 m high with a radius of 100 gives 10 m at 50 m from its top and nothing
    // from 100 m on; noise then scales the sum.
    for (const Hill& hill : hills)
        height += hill.top.y * SmoothStep(1, 0, Length(ProjectOnPlane(point - hill.top, kUp)) / hill.radius);
    return height * (0.7f + 0.6f * PerlinNoise(point.x / 90, point.z / 90));
}

float PaintedLand::HeightAt(Vec3 point) const { return data->HeightAt(point.x - corner.x, point.z - corner.z); }

Site::Site(const MapPlan& plan)
    : plan(plan),
      streets(plan.streets),
      random(plan.file["seed"].IntOr(1)),
      grain(MakeMaterial({.texture = GrainTexture()})),
      slabs(MakeMaterial({.texture = SlabTexture()})),
      paint(MakeMaterial({.depthBias = 2})),
      chart(std::in_place, kPictureSize, kPictureSize, Tint("grass")) {
    const Bounds& bounds = plan.info.bounds;
    // One scale serves both axes, so the bounds should be square. Over 640 m a metre takes 2
    // pixels, and the largest z lies at the top.
    chart->Scale(Vec2{1, -1} * (kPictureSize / bounds.Size().x)).Translate({-bounds.min.x, -bounds.max.z});
}

void Site::Cover(const Path& outline, std::string_view surface) {
    const bool paved = surface == "paving" || surface == "setts";
    // The first corner picks the chunk, so the outline must not be empty.
    AddPatch(scenery.Mesh(outline[0], Role::Ground,
                          paved               ? slabs
                          : surface == "yard" ? nullptr
                                              : grain)
                 .Tint(Tint(surface)),
             outline);
    AddPatch(scenery.Floor(FootingOf(surface)), outline);
    Chart(outline, Tint(surface));
}

void Site::Mark(const Path& line, float width, Color color) {
    const Track track(line);
    // The line lies level with the road; the paint's depth bias keeps the two from flickering.
    AddBand(scenery.Mesh(line[0], Role::Ground, paint).Tint(color), track.Between(0, track.Length(), -width / 2),
            track.Between(0, track.Length(), width / 2));
}

void Site::Chart(const Path& outline, Color color) {
    std::vector<Vec2> corners;
    for (Vec3 point : outline) corners.push_back({point.x, point.z});
    chart->Polygon(corners).Fill(color);
}

Vec3 Site::Grounded(const DataNode& entry) const {
    const Vec3 point = GroundPoint(entry);
    // Looks only at land laid so far, so painted land has to be added before anything is grounded
    // on it.
    for (const PaintedLand& land : lands)
        if (land.block->Encloses(point)) return {point.x, land.HeightAt(point), point.z};
    return plan.OnPavement(entry);
}

Bitmap Site::TakePicture() {
    Bitmap picture = chart->ToBitmap();
    // The painter is gone after this, so neither `Chart` nor `Cover` may be called again.
    chart.reset();
    return picture;
}

}  // namespace content
