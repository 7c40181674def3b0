/*
 * Paints round cartoon faces into textures and shows them on flat cards that spring up toward the
 * camera. Each row of kFaces gives a skin colour, an eye and a mouth. EmojiArt paints the rows
 * once and keeps a material for each in the same order, so an id means the same face in
 * EmojiPicture and in the list from AddEmojis. Whoever activates one of those objects starts its
 * PopUp.
 */
#include "content/figures/emojis.h"

#include <array>

#include "content/shapes/mesh_builder.h"
#include "platform/render/camera.h"
#include "platform/render/detail_group.h"
#include "platform/ui/painter.h"

namespace content {
namespace {

// The faces are drawn about the origin, with a radius of 60 and y down. Eyes are given for one side.
constexpr int kPictureSize = 192;
constexpr Color kYellow = Color::Hex(0xFFC93A), kRed = Color::Hex(0xF0503A), kBlue = Color::Hex(0x4FB4F5);
constexpr Color kInk = Color::Hex(0x4A2A12);

void OpenEye(Painter& p) { p.Box({14, -26}, {14, 24}, 7).Fill(kInk); }
void HappyEye(Painter& p) { p.Arc({23, -8}, 12, -75, 75).Stroke(kInk, 7); }
void HeartEye(Painter& p) { p.Icon("favorite", {24, -14}, 46).Fill(Color::Hex(0xE5233F)); }
void Shades(Painter& p) { p.Box({5, -26}, {44, 28}, 12).Fill(kBlack).Line({0, -22}, {54, -24}).Stroke(kBlack, 7); }
void Glare(Painter& p) { p.Circle({21, -4}, 7).Fill(kInk).Line({9, -13}, {38, -26}).Stroke(kInk, 7); }
void Tears(Painter& p) { p.Box({20, -8}, {14, 44}, 7).Fill(kBlue).Line({12, -14}, {38, -8}).Stroke(kInk, 7); }

void Smile(Painter& p) { p.Arc({0, 2}, 34, 122, 238).Stroke(kInk, 7); }
void Frown(Painter& p) { p.Arc({0, 46}, 22, -48, 48).Stroke(kInk, 7); }
void Gasp(Painter& p) { p.Box({-13, 12}, {26, 32}, 13).Fill(kInk); }
void Grin(Painter& p) { p.Arc({0, 10}, 35, 90, 270).Close().Fill(kInk).Box({-28, 13}, {56, 10}, 4).Fill(kWhite); }

struct Face {
    Color skin;
    void (*eye)(Painter&);
    void (*mouth)(Painter&);
};

constexpr std::array kFaces{Face{kYellow, OpenEye, Smile}, Face{kYellow, HappyEye, Grin}, Face{kYellow, HeartEye, Grin},
                            Face{kYellow, Shades, Smile},  Face{kYellow, OpenEye, Gasp},  Face{kYellow, Tears, Frown},
                            Face{kRed, Glare, Frown}};

Bitmap Paint(const Face& face) {
    Painter painter(kPictureSize, kPictureSize);
    // Maps 128 drawing units onto 192 pixels, a scale of 1.5. The face reaches 60 plus half its
    // outline, 61.5 of the 64 units to the edge, so nothing is cut off.
    painter.Translate(Vec2{kPictureSize / 2.f}).Scale(Vec2{kPictureSize / 128.f});
    painter.Circle({0, 0}, 60).Fill(Brush::Linear({0, -60}, {0, 60}, {Lerp(face.skin, kWhite, 0.35f), face.skin}));
    painter.Circle({0, 0}, 60).Stroke(face.skin.Shaded(0.8f), 3);
    face.mouth(painter);
    face.eye(painter);
    // The mirroring stays on the painter, so this second eye has to be the last thing drawn.
    face.eye(painter.Scale({-1, 1}));
    return painter.ToBitmap();
}

struct EmojiArt : Service {
    EmojiArt() {
        for (const Face& face : kFaces)
            materials.push_back(MakeMaterial(
                {.texture = MakeTexture(Paint(face), {.repeat = false}), .surface = Surface::Faded, .unlit = true}));
    }

    std::vector<MaterialPtr> materials;
    // One unit across, so that PopUp's scale is the size in metres.
    MeshPtr card = MeshBuilder().Quad({-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}, {-0.5f, -0.5f, 0}).Finish();
};

/// Springs up to its size when shown, and faces the camera.
class PopUp : public Component {
public:
    explicit PopUp(float size) : size(size) {}

private:
    // Starts the spring afresh at each showing.
    void OnEnable() override { age = 0; }
    void LateUpdate() override {
        age += Time().delta;
        // A damped swing: 0.01 of the size at age 0, so the scale is never zero, about 1.22 at
        // 0.22 seconds, then settling at 1.01.
        Owner().SetLocalScale(Vec3{size * (1.01f - std::exp(-7 * age) * std::cos(14 * age))});
        if (const Ref<Camera> camera = Camera::Main()) Owner().SetRotation(camera->Owner().Rotation());
    }

    float size;
    float age = 0;
};

}  // namespace

int EmojiCount() { return kFaces.size(); }

// An id outside the table makes at() throw.
const TexturePtr& EmojiPicture(int id) { return The<EmojiArt>().materials.at(id)->texture; }

std::vector<Ref<Object>> AddEmojis(Object& parent, Vec3 place, float size) {
    const Ref<Object> holder = parent.AddChild("Emojis", place);
    holder->Add<DetailGroup>();
    std::vector<Ref<Object>> emojis;
    for (const MaterialPtr& material : The<EmojiArt>().materials) {
        emojis.push_back(holder->AddChild("Emoji"));
        // Hidden before PopUp is added, so that it waits for someone to show it.
        emojis.back()->SetActive(false);
        emojis.back()->Add<PopUp>(size);
        AddMesh(*emojis.back(), The<EmojiArt>().card, material);
    }
    return emojis;
}

}  // namespace content
