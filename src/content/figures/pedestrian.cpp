/*
 * Sets up the on-foot character as a hidden child of its vehicle. BuildFigure comes first, because
 * the animator and the hand bone it makes are needed by the parts added after it. The input,
 * controller and animation components are then wired to one another. The glass and the stool start
 * hidden, and the raised hand follows from the glass being shown.
 */
#include "content/figures/pedestrian.h"

#include "content/figures/moves.h"
#include "content/figures/wardrobe.h"
#include "content/sounds/sounds.h"
#include "platform/anim/animator.h"
#include "platform/net/network_view.h"
#include "platform/physics/character_controller.h"
#include "platform/render/detail_group.h"
#include "world/driver/walk_animation.h"
#include "world/driver/walker.h"
#include "world/driver/walker_devices.h"
#include "world/driver/walker_input.h"

namespace content {
namespace {

/// Raises the hand while it holds the glass.
class TeaHolder : public Component {
public:
    Ref<Animator> animator;
    Ref<Object> glass;

private:
    // Reads the glass's own switch in each frame, so whoever shows or hides the glass need not
    // tell the animator.
    void Update() override { animator->SetBool("Holding", glass->ActiveSelf()); }
};

// Starts hidden, to be switched on by whoever needs it.
Ref<Object> AddProp(Object& parent, std::string name, Pose pose, MeshPtr mesh, MaterialPtr material) {
    const Ref<Object> prop = parent.AddChild(std::move(name), pose.position, pose.rotation);
    AddMesh(*prop, std::move(mesh), std::move(material));
    prop->SetActive(false);
    return prop;
}

void AddController(const Figure& figure, PrimsetInputs& inputs) {
    const auto controller = figure.root->Add<ThirdPersonController>();
    // Controller and input share the same two view objects, so moving one moves it for both.
    controller->kameraPos1 = inputs.cameraPos = figure.root->AddChild("Shoulder view", {0, 1.5f, 0});
    controller->kameraPos2 = inputs.fps_Pos = figure.root->AddChild("Own view", {0, 1.63f, 0.12f});
    // The view begins over the shoulder.
    controller->LenzorCameraTarget = controller->kameraPos1;
    controller->RotationSmoothTime = 10;
    controller->FootstepAudioClips = Clips("footstep");
    controller->LandingAudioClip = Clip("landing");
}

}  // namespace

Figure AddWalker(Object& vehicle) {
    Object& root = *vehicle.AddChild("Walker");
    // Switched off before anything is hung on it, so the person doesn't appear beside a vehicle
    // that is still being driven.
    root.SetActive(false);
    root.tag = "Player";
    root.SetLayer(Layer::Character);
    root.Add<DetailGroup>();  // of its own, so that it is drawn however far it walks from the vehicle
    const Figure figure = BuildFigure(root, The<Moves>().walker);
    root.Add<CharacterController>();
    const Ref<PrimsetInputs> inputs = root.Add<PrimsetInputs>();
    AddController(figure, *inputs);

    const Ref<Animator_Kontrol> gait = root.Add<Animator_Kontrol>();
    gait->animator = figure.animator;
    gait->devices = root.Add<WalkerDevices>();
    // The network view is the vehicle's, as the walker gets none of its own here.
    gait->nimbraNetwork = vehicle.Get<NetworkView>();

    const Wardrobe& wardrobe = The<Wardrobe>();
    const Ref<TeaHolder> tea = root.Add<TeaHolder>();
    tea->animator = figure.animator;
    // A child of the hand bone, so it follows the animated hand. The offset is in the hand's
    // space.
    tea->glass = AddProp(*root.Find("RightHand"), "Tea glass", {{-0.04f, -0.09f, 0.01f}, Euler(90, 0, 0)},
                         wardrobe.teaGlass, wardrobe.glossy);
    AddProp(root, "Stool", {}, wardrobe.stool, wardrobe.matt);
    return figure;
}

}  // namespace content
