#include "studio.h"

#include "content/shapes/mesh_builder.h"
#include "platform/render/detail_group.h"
#include "platform/render/environment.h"
#include "platform/render/graphics.h"
#include "platform/render/screen.h"

namespace {

/// A look at a car. Distances are in shares of its size, so that every car fills the picture alike.
struct Shot {
    std::string_view name;
    float bearing = 0;  ///< of the camera, to the right of the nose
    float elevation = 0;
    float distance = 0;
    float along = 0;  ///< where it aims, from the middle forwards
    bool open = false;
    int standIn = -1;  ///< which one is drawn in place of the car
    bool lit = false;
};

constexpr float kFieldOfView = 24;
constexpr Shot kShots[]{{"front", 38, 9, 1.28f, 0.03f},
                        {"rear", -142, 12, 1.28f, -0.04f},
                        {"side", 90, 2, 1.35f},
                        {"top", 120, 55, 1.9f},
                        {"nose", -18, 10, 0.62f, 0.42f},
                        {"tail", 160, 12, 0.7f, -0.42f},
                        {"wheel", 65, 6, 0.75f, 0.25f},
                        {"open", -55, 22, 1.6f, 0, true},
                        {"open-rear", 135, 20, 1.6f, 0, true},
                        {"cabin", -105, 10, 0.75f, 0.02f, true},
                        {"middle", 38, 9, 1.28f, 0.03f, false, 0},
                        {"far", 38, 9, 1.28f, 0.03f, false, 1},
                        {"lit", -25, 8, 1.1f, 0.1f, false, -1, true},
                        {"cockpit"}};

// Takes the body to stand at the origin on y = 0 with its nose towards +z, since the target is
// built from the size of its bounds and not from their position.
void Aim(Camera& camera, const content::Body& body, const Shot& shot) {
    // Only "cockpit" leaves the distance at 0. It is seen from the cabin's eye point with a wide
    // lens, and its other fields are not read.
    if (shot.distance == 0) {
        camera.fieldOfView = 60;
        return camera.Owner().SetPose({body.cabin.eye->Position(), Euler(10, 8, 0)});
    }
    const Vec3 size = body.bounds.Size(), target = Vec3{0, size.y * 0.42f, size.z * shot.along};
    // The half turn makes the camera face back at the car: bearing 0 stands before the nose and
    // looks towards the tail.
    const Quat look = Euler(shot.elevation, shot.bearing + 180, 0);
    camera.fieldOfView = kFieldOfView;
    // The height takes over for short, tall bodies. A size of 2 x 1.5 x 4 has a diagonal of 4.72,
    // but 1.5 * 3.2 = 4.8 wins, so "front" stands 4.8 * 1.28 = 6.1 away.
    camera.Owner().SetPose({target - look * kForward * std::max(Length(size), size.y * 3.2f) * shot.distance, look});
}

// Writes the closed and unlit states as well as the open and lit ones, or an earlier view of the
// same body would show through.
void Arrange(const content::Body& body, const Shot& shot) {
    for (const content::HingedPanel& panel : body.panels)
        if (panel.object) panel.object->SetLocalRotation(shot.open ? panel.Opened() : Quat{});
    for (const content::BodyLamp& lamp : body.lamps)
        lamp.object->Get<MeshRenderer>()->materials[0]->emission = shot.lit ? lamp.glow * 2 : kBlack;
    if (!body.root->Get<DetailGroup>()) return;
    const Ref<DetailGroup> group = body.root->Get<DetailGroup>();
    for (int i = 0; i < group->StandInCount(); ++i) group->SetStandInDistance(i, i <= shot.standIn ? 0 : kInfinity);
}

Bitmap Shrunk(const Bitmap& picture, int factor) {
    // Whole division: rows and columns that do not fill a block are dropped.
    Bitmap small(picture.width / factor, picture.height / factor);
    for (int y = 0; y < small.height; ++y) {
        for (int x = 0; x < small.width; ++x) {
            // A running mean. The weights 1, 1/2, 1/3, 1/4 let the first sample replace the
            // starting colour, so 0.2, 0.4, 0.6, 0.8 goes through 0.2, 0.3, 0.4 to 0.5.
            Color mean;
            for (int i = 0; i < factor * factor; ++i)
                mean = Lerp(mean, picture.At(x * factor + i % factor, y * factor + i / factor), 1.f / (i + 1));
            small.Set(x, y, mean.WithAlpha(1));
        }
    }
    return small;
}

}  // namespace

Studio::Studio(glm::ivec2 size, const std::string& sky) {
    The<Screen>().width = size.x;
    The<Screen>().height = size.y;
    The<Graphics>().shadowDistance = 25;
    const Ref<Object> floor = Object::Create("Floor");
    AddMesh(*floor, content::MeshBuilder{}.Lathe({{300, 0}, {0, 0}}).Finish(),
            MakeMaterial({.color = Color::Hex(0x85878C)}));
    AddEnvironment(*floor, sky);
    camera = Object::Create("Camera")->Add<Camera>();
    camera->nearClip = 0.1f;
}

Bitmap Studio::Shoot(const content::Body& body, std::string_view view) {
    const Shot* shot = std::ranges::find(kShots, view, &Shot::name);
    // Thrown before the camera or the body is touched, so an unknown name changes nothing.
    if (shot == std::end(kShots)) throw std::runtime_error(fmt::format("there is no view \"{}\"", view));
    Aim(*camera, body, *shot);
    Arrange(body, *shot);
    return Expose();
}

Bitmap Studio::Shoot(const content::Body& body, const PartView& view) {
    camera->fieldOfView = 45;
    camera->Owner().SetPose(view.CameraPose());
    Arrange(body, {});
    return Expose();
}

Bitmap Studio::Expose() {
    engine.RunFrame(0.02f, [&] { renderer.Draw(); });
    return Shrunk(renderer.ReadPixels(), kOversampling);
}
