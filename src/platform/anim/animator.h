#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/event.h"

namespace platform {

class LayerPlayer;
class Rig;
struct AnimatorGraph;

/// A clip's event, as it is passed.
struct AnimationEvent {
    std::string name;
    float weight = 1;  ///< the clip's share of its layer at that moment
};

/// Plays a graph (graph.h) on the objects below it, between Update and LateUpdate, steered by named parameters.
/// A parameter that was never set reads as 0 or false; all keep their values while the object is hidden.
/// Once nothing is moving it leaves the objects alone.
class Animator : public Component {
public:
    Animator();
    ~Animator() override;

    std::shared_ptr<const AnimatorGraph> graph;  ///< read on waking; with none, only parameters are kept
    float speed = 1;
    bool poses = true;  ///< off for what cannot be seen: states and events go on, but the objects are left alone

    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetBool(std::string_view name, bool value) { SetFloat(name, value); }
    bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }
    void SetInteger(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
    int GetInteger(std::string_view name) const { return static_cast<int>(GetFloat(name)); }
    /// Stays set until a transition uses it.
    void SetTrigger(std::string_view name) { SetBool(name, true); }

    /// The state that a layer is in, or is fading to.
    const std::string& State(int layer = 0) const;
    /// Has the objects posed in every pass, moving or not: for whoever bends the pose afterwards.
    void KeepPosing() { alwaysPoses = true; }

    Event<const AnimationEvent&> EventPassed;
    /// The objects have just been posed.
    Event<> Posed;

private:
    friend class AnimationPass;

    void Awake() override;
    void OnEnable() override;
    void Advance(float seconds);
    void ApplyPosture();

    std::map<std::string, float, std::less<>> parameters;
    std::unique_ptr<Rig> rig;
    std::vector<LayerPlayer> layers;
    bool moving = true;
    bool alwaysPoses = false;
};

}  // namespace platform
