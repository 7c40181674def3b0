/*
 * Reads stances from data, mixes two of them, and bakes a changing stance into an animation clip.
 * `Read` and `MixedWith` go through the member pointer tables, so a new value of Stance needs an
 * entry there to be read and mixed. `BakeClip` samples its callback at even steps and gives each
 * sample to a Poser, whose constructor works out a turn for the trunk and then for each side. The
 * sides come last because the legs are solved against the turned hips.
 */
#include "content/figures/stance.h"

#include "content/figures/skeleton.h"

namespace content {
namespace {

constexpr float kKeysPerSecond = 30;
constexpr float kFullCurl = 80;  ///< degrees at each of a finger's joints

constexpr std::pair<const char*, Vec3 Stance::*> kTrunkValues[]{{"hips", &Stance::hips},   {"pelvis", &Stance::pelvis},
                                                                {"spine", &Stance::spine}, {"head", &Stance::head},
                                                                {"eyes", &Stance::eyes},   {"mouth", &Stance::mouth}};

constexpr std::pair<const char*, Vec3 Stance::Limbs::*> kLimbValues[]{
    {"hand", &Stance::Limbs::hand},  {"elbow", &Stance::Limbs::elbow}, {"wrist", &Stance::Limbs::wrist},
    {"grip", &Stance::Limbs::grip},  {"foot", &Stance::Limbs::foot},   {"knee", &Stance::Limbs::knee},
    {"ankle", &Stance::Limbs::ankle}};

void ReadLimbs(Stance::Limbs& limbs, const DataNode& node, const std::string& side) {
    for (const auto& [name, value] : kLimbValues) {
        // The side goes before the name, which gets a capital: "left" and "hand" look for
        // "leftHand".
        const DataNode own = node[side + static_cast<char>(std::toupper(name[0])) + (name + 1)];
        // A value for one side wins over the shared one. With neither, the limb keeps what it had,
        // which is how values from a `like` stance come through.
        if (const DataNode given = own ? own : node[name]) limbs.*value = given.Vector3();
    }
}

/// Works out the joints' turns for one stance.
class Poser {
public:
    explicit Poser(const Stance& stance) : turns(skeleton.joints.size()) {
        Turn("Hips") = Euler(stance.pelvis);
        // Two joints in a row share the turn: 30 degrees of spine is 15 at "Spine" and 15 more at
        // "Chest".
        Turn("Spine") = Turn("Chest") = Euler(stance.spine / 2.f);
        Turn("Neck") = Turn("Head") = Euler(stance.head / 2.f);
        PoseSide(stance, stance.right, "Right", Vec3{1});
        PoseSide(stance, stance.left, "Left", kOtherSide);
    }

    const Skeleton& skeleton = The<Skeleton>();
    std::vector<Quat> turns;

private:
    Quat& Turn(const std::string& joint) { return turns[skeleton.IndexOf(joint)]; }

    void PoseSide(const Stance& stance, const Stance::Limbs& limbs, const std::string& side, Vec3 mirror) {
        // A mirror across x keeps turns about x and reverses those about y and z. For the left
        // side (-1, 1, 1) * -1 gives (1, -1, -1); for the right it stays (1, 1, 1).
        const Vec3 turnMirror = mirror * mirror.x;
        Bend(side + "Hand", limbs.hand * mirror + skeleton.PositionOf("Chest"), limbs.elbow * mirror, -1);
        Turn(side + "Hand") = Euler(limbs.wrist * turnMirror);
        // A grip of 0.5 curls each joint by 40 degrees, with opposite signs on the two hands.
        Turn(side + "Fingers") = Turn(side + "Fingertips") = Euler(0, 0, -kFullCurl * limbs.grip.x * mirror.x);

        const Quat toHips = Inverse(Turn("Hips"));
        // The leg hangs from the hips, so the foot's place is taken into their turned space. A
        // foot that keeps its value thus stays put while the hips move or turn.
        const Vec3 foot = toHips * (limbs.foot * mirror - stance.hips) + skeleton.PositionOf("Hips");
        const Quat shin = Bend(side + "Foot", foot, limbs.knee * mirror, 1);
        // Undoes the turns of the hips and the shin, so the ankle's angles count against the
        // figure and a zero keeps the foot as it is at rest.
        Turn(side + "Foot") = Inverse(shin) * toHips * Euler(limbs.ankle * turnMirror);
    }

    /// Brings the end of a hanging limb to `target`, as though the trunk were at rest, with the middle joint toward
    /// `pointing`. That joint is on the limb's front (1) or back (-1). Gives the lower bone's turn against the trunk.
    Quat Bend(const std::string& endName, Vec3 target, Vec3 pointing, float front) {
        const FigureJoint& end = skeleton.joints[skeleton.IndexOf(endName)];
        const FigureJoint& middle = skeleton.joints[end.parent];
        const Vec3 root = skeleton.joints[middle.parent].position;
        const float upper = Distance(root, middle.position), lower = Distance(middle.position, end.position);
        // Stops just short of a straight limb, so a target out of reach is only pointed at: bones
        // of 0.3 and 0.25 reach 0.549 at most.
        const float reach = Clamp(Distance(root, target), 0.05f, (upper + lower) * 0.999f);
        // The angle between sides `a` and `b` of a triangle, by the law of cosines: 3, 4 and an
        // opposite 5 give 90 degrees.
        const auto corner = [](float a, float b, float opposite) {
            return Degrees(std::acos(Clamp((a * a + b * b - opposite * opposite) / (2 * a * b), -1, 1)));
        };
        const Vec3 along = Normalized(target - root);
        // Aims the limb's downward axis at the target, then swings the upper bone off that line,
        // so that the middle joint leaves it on the side of `pointing`.
        turns[middle.parent] = LookRotation(ProjectOnPlane(pointing, along) * front, -along) *
                               Euler(-front * corner(upper, reach, lower), 0, 0);
        // A corner of 180 degrees is a straight limb and needs no bend; one of 120 bends it by 60.
        turns[end.parent] = Euler(front * (180 - corner(upper, lower, reach)), 0, 0);
        return turns[middle.parent] * turns[end.parent];
    }
};

}  // namespace

Stance Stance::Read(const DataNode& node, const DataNode& stances) {
    const DataNode like = node["like"];
    if (like && !stances[like.String()]) like.Fail("there is no such stance");
    // A stance may be like one that is itself like another; the recursion ends at one without
    // `like`.
    Stance stance = like ? Read(stances[like.String()], stances) : Stance{};
    for (const auto& [name, value] : kTrunkValues)
        if (node[name]) stance.*value = node[name].Vector3();
    ReadLimbs(stance.left, node, "left");
    ReadLimbs(stance.right, node, "right");
    return stance;
}

// `other` is a copy that doubles as the result. A share of 0 gives this stance, 1 gives the other.
Stance Stance::MixedWith(Stance other, float share) const {
    for (const auto& [name, value] : kTrunkValues) other.*value = Lerp(this->*value, other.*value, share);
    for (const auto& [name, value] : kLimbValues) {
        other.left.*value = Lerp(left.*value, other.left.*value, share);
        other.right.*value = Lerp(right.*value, other.right.*value, share);
    }
    return other;
}

AnimationClip BakeClip(float seconds, const std::function<Stance(float)>& stanceAt) {
    const Skeleton& skeleton = The<Skeleton>();
    AnimationClip clip{seconds};
    for (const FigureJoint& joint : skeleton.joints) clip.tracks.push_back({joint.name});
    // Half a second makes 15 steps and so 16 keys, as both ends get one. The minimum of one step
    // keeps the division below valid for very short clips.
    const int steps = std::max(1, static_cast<int>(seconds * kKeysPerSecond));
    for (int step = 0; step <= steps; ++step) {
        const float time = seconds * step / steps;
        const Stance stance = stanceAt(time);
        const Poser poser(stance);
        for (std::size_t i = 0; i < clip.tracks.size(); ++i) clip.tracks[i].rotations.push_back({time, poser.turns[i]});
        clip.tracks[skeleton.IndexOf("Hips")].positions.push_back({time, stance.hips});
        clip.tracks[skeleton.IndexOf("Eyes")].scales.push_back({time, stance.eyes});
        clip.tracks[skeleton.IndexOf("Mouth")].scales.push_back({time, stance.mouth});
    }
    return clip;
}

}  // namespace content
