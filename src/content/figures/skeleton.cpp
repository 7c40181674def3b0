/*
 * Reads the joints of a person from data and grows them as a tree of objects. Positions are kept
 * in the figure's space, and a paired joint is listed once and mirrored for the left. A parent has
 * to stand before its children in the data, because IndexOf searches just the joints read so far
 * and Grow needs the parent's object.
 */
#include "content/figures/skeleton.h"

#include "platform/core/data_file.h"

namespace content {

Skeleton::Skeleton() {
    for (const DataNode& joint : DataNode::Load("figures/skeleton.toml").Items()) {
        const auto add = [&](const std::string& side, Vec3 mirror) {
            const int parent = joint["parent"] ? IndexOf(joint["parent"].String(), side) : -1;
            joints.push_back({side + joint.Key(), parent, joint["at"].Vector3() * mirror, joint["blend"].FloatOr(0)});
        };
        const bool paired = joint["paired"].BoolOr(false);
        add(paired ? "Right" : "", Vec3{1});
        if (paired) add("Left", kOtherSide);
    }
}

int Skeleton::IndexOf(const std::string& name, const std::string& side) const {
    // The plain name is tried first, so both sides can share a parent such as "Head", while "Hand"
    // leads to "LeftHand" on the left.
    for (const std::string& candidate : {name, side + name})
        if (const auto found = std::ranges::find(joints, candidate, &FigureJoint::name); found != joints.end())
            return static_cast<int>(found - joints.begin());
    throw DataError("figures/skeleton.toml: there is no joint " + name);
}

// The bones come back in the order of `joints`. A joint at height 1.5 under one at 1.3 is placed
// 0.2 above it.
std::vector<Ref<Object>> Skeleton::Grow(Object& root) const {
    std::vector<Ref<Object>> bones;
    for (const FigureJoint& joint : joints)
        bones.push_back(joint.parent < 0 ? root.AddChild(joint.name, joint.position)
                                         : bones[joint.parent]->AddChild(
                                               joint.name, joint.position - joints[joint.parent].position));
    return bones;
}

}  // namespace content
