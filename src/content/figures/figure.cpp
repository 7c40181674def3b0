/*
 * Assembles a person from a grown skeleton, skins bound to its bones, headgear and an animator.
 * The bones come first, because the brow hangs from the "Head" joint and each skin binds to the
 * same list. Outfits and hats are all built at once, and choosing one is a matter of which object
 * is active. HeadHider then switches face and brow by the camera's place in each frame.
 */
#include "content/figures/figure.h"

#include "content/figures/skeleton.h"
#include "content/figures/wardrobe.h"
#include "garage/parts/part_slots.h"
#include "platform/anim/animator.h"
#include "platform/anim/body_ik.h"
#include "platform/render/camera.h"

namespace content {
namespace {

constexpr Vec3 kHeadToBrow{0, 0.165f, 0};

class HeadHider : public Component {
public:
    Ref<Object> face, brow;

private:
    void LateUpdate() override {
        const Ref<Camera> camera = Camera::Main();
        // Uses the camera unchecked, so it may be called only after the test for null on the left
        // of the && below.
        const auto isAt = [&](Vec3 point) { return Distance(camera->Owner().Position(), point) < 0.5f; };
        // The camera may not have followed yet in this frame, and at speed the head is then far ahead of it.
        const bool inside = camera && (isAt(brow->Position()) || isAt(lastBrow));
        lastBrow = brow->Position();
        face->SetActive(!inside);
        // Takes hat or helmet along, as they are children of the brow. Which hat is chosen is not
        // touched.
        brow->SetActive(!inside);
    }

    // Infinitely far, so the first frame can't match a position that was never recorded.
    Vec3 lastBrow{kInfinity};
};

Ref<Object> AddSkin(Object& root, std::string name, const SkinPtr& skin, const std::vector<Ref<Object>>& bones) {
    const Ref<SkinnedMeshRenderer> renderer = root.AddChild(std::move(name))->Add<SkinnedMeshRenderer>();
    renderer->materials = {The<Wardrobe>().matt};
    renderer->Bind(skin, bones);
    return &renderer->Owner();
}

// Entry 0 is an empty object, so a bare head is a choice like any other. A helmet hangs on the
// brow itself and is not in the list, so no choice of hat removes it.
void AddHeadgear(Figure& figure, bool helmet) {
    const Wardrobe& wardrobe = The<Wardrobe>();
    figure.hats = {figure.brow->AddChild("No hat")};
    if (helmet) {
        AddMesh(*figure.brow, wardrobe.helmet, wardrobe.glossy);
        return;
    }
    for (const MeshPtr& hat : wardrobe.hats) {
        figure.hats.push_back(figure.brow->AddChild("Hat"));
        AddMesh(*figure.hats.back(), hat, wardrobe.matt)->Owner().SetActive(false);
    }
}

}  // namespace

Figure BuildFigure(Object& root, AnimatorGraphPtr graph, bool helmet) {
    const std::vector<Ref<Object>> bones = The<Skeleton>().Grow(root);
    Figure figure{.root = &root, .brow = root.Find("Head")->AddChild("Brow", kHeadToBrow)};
    for (const SkinPtr& outfit : The<Wardrobe>().outfits) {
        figure.outfits.push_back(AddSkin(root, "Outfit", outfit, bones));
        // True just for the first, as the size is read after the push.
        figure.outfits.back()->SetActive(figure.outfits.size() == 1);
    }
    AddHeadgear(figure, helmet);

    const Ref<HeadHider> hider = root.Add<HeadHider>();
    hider->face = AddSkin(root, "Face", The<Wardrobe>().head, bones);
    hider->brow = figure.brow;
    figure.animator = root.Add<Animator>();
    figure.animator->graph = std::move(graph);
    return figure;
}

Ref<BodyIk> Figure::AddIk() const {
    const Ref<BodyIk> ik = root->Add<BodyIk>();
    ik->ends = {root->Find("LeftFoot"), root->Find("RightFoot"), root->Find("LeftHand"), root->Find("RightHand")};
    ik->head = root->Find("Head");
    return ik;
}

// Ids are positions in the two lists, so their order decides what a stored id shows.
void Figure::OfferClothes(Yeni_Modifiye& parts) const {
    for (int id = 0; id < std::ssize(outfits); ++id) parts.slots[ItemType::KarakterElbise].Add(id, outfits[id]);
    for (int id = 0; id < std::ssize(hats); ++id) parts.slots[ItemType::şapka].Add(id, hats[id]);
}

}  // namespace content
