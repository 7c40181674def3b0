#include "content/figures/moves.h"
#include "content/vehicles/bike/motorbike.h"
#include "platform/anim/body_ik.h"
#include "world/motorbike/bike_control.h"
#include "world/motorbike/rider.h"

namespace content {

Figure AddRider(const Body& body) {
    const Ref<Object> root = body.shell->AddChild("Rider", body.cabin.seat->LocalPosition());
    const Figure rider = BuildFigure(*root, The<Moves>().rider, true);
    rider.AddIk();
    return rider;
}

void HoldRider(const Body& body, Object& rider) {
    const auto point = [&](const char* name) { return body.shell->Find(name); };
    const Ref<PlayerIK> foot = rider.Add<PlayerIK>();
    foot->bikeControl = body.root->Get<BikeControl>();
    foot->transitionSpeed = 7;
    foot->gelecekleftFootTarget = point("Footfall");
    foot->oncekileftFootTarget = point("LeftPeg");
    foot->leftFootTarget = body.shell->AddChild("LeftFootTarget", point("Footfall")->LocalPosition());

    const Ref<BikeAnimation> animation = body.root->Add<BikeAnimation>();
    animation->player = &rider;
    animation->myBike = body.root;
    animation->ikActive = true;
    animation->IKPoints = {point("RightGrip"), point("LeftGrip"), point("RightPeg"), point("LeftPeg")};
}

Figure AddLyingRider(const Body& body) {
    const Figure rider = BuildFigure(*body.shell->Find("Lying"), The<Moves>().walker, true);
    const Ref<BodyIk> ik = rider.AddIk();
    ik->Pass.Subscribe(ik.Get(), [ik, left = body.shell->Find("LeftGrip"), right = body.shell->Find("RightGrip")] {
        ik->Goal(Limb::LeftHand) = {left->GetPose(), 1, 1};
        ik->Goal(Limb::RightHand) = {right->GetPose(), 1, 1};
        ik->LookAt(ik->head->Position() + ik->Owner().Up() * 10.f, 1);
    });
    rider.root->SetActive(false);
    return rider;
}

}  // namespace content
