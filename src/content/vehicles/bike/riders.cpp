/*
 * Builds the two figures of a bike, one in the saddle and one lying, and ties them to points of
 * the bike. Both go through BuildRider, which makes the cockpit view follow the figure's head. The
 * figure in the saddle gets its hold separately from HoldRider, once the root has a BikeControl,
 * while AddLyingRider sets its own grips.
 */
#include "content/figures/moves.h"
#include "content/vehicles/bike/motorbike.h"
#include "platform/anim/body_ik.h"
#include "world/motorbike/bike_control.h"
#include "world/motorbike/rider.h"

namespace content {
namespace {

/// A rider who takes the cockpit view along when they duck or hang off.
Figure BuildRider(const Body& body, Object& root, AnimatorGraphPtr graph) {
    const Figure rider = BuildFigure(root, std::move(graph), true);
    const Ref<BodyIk> ik = rider.AddIk();
    // The offset turns with the bike and not with the head, so it leans along but ignores nodding.
    ik->Pass.Subscribe(ik.Get(), [head = ik->head, eye = body.cabin.eye, bike = body.shell] {
        eye->SetPosition(head->Position() + bike->TransformDirection({0, 0.11f, 0.02f}));
    });
    return rider;
}

}  // namespace

Figure AddRider(const Body& body) {
    // The seat's local position fits here only while the saddle hangs directly under the shell.
    const Ref<Object> root = body.shell->AddChild("Rider", body.cabin.seat->LocalPosition());
    return BuildRider(body, *root, The<Moves>().rider);
}

void HoldRider(const Body& body, Object& rider) {
    const auto point = [&](const char* name) { return body.shell->Find(name); };
    const Ref<PlayerIK> foot = rider.Add<PlayerIK>();
    foot->bikeControl = body.root->Get<BikeControl>();
    foot->transitionSpeed = 7;
    foot->gelecekleftFootTarget = point("Footfall");
    foot->oncekileftFootTarget = point("LeftPeg");
    // An object of its own that starts at Footfall, so that moving it leaves both marks in place.
    foot->leftFootTarget = body.shell->AddChild("LeftFootTarget", point("Footfall")->LocalPosition());

    const Ref<BikeAnimation> animation = body.root->Add<BikeAnimation>();
    animation->player = &rider;
    animation->myBike = body.root;
    animation->ikActive = true;
    // The order is fixed: hands before feet, and right before left.
    animation->IKPoints = {point("RightGrip"), point("LeftGrip"), point("RightPeg"), point("LeftPeg")};
}

Figure AddLyingRider(const Body& body) {
    const Figure rider = BuildRider(body, *body.shell->Find("Lying"), The<Moves>().walker);
    const Ref<BodyIk> ik = rider.root->Get<BodyIk>();
    ik->Pass.Subscribe(ik.Get(), [ik, left = body.shell->Find("LeftGrip"), right = body.shell->Find("RightGrip")] {
        ik->Goal(Limb::LeftHand) = {left->GetPose(), 1, 1};
        ik->Goal(Limb::RightHand) = {right->GetPose(), 1, 1};
        // Up is the figure's own, so for a lying body this point is beyond the crown of the head.
        ik->LookAt(ik->head->Position() + ik->Owner().Up() * 10.f, 1);
    });
    rider.root->SetActive(false);
    return rider;
}

}  // namespace content
