#pragma once

#include <array>
#include <functional>

#include "platform/scene/ref.h"
#include "platform/scene/routine.h"

namespace platform {

class Collider;
class Object;
struct Collision;

/// A piece of behaviour or data on an object. It is "live" while it is enabled and its object is active.
/// Override the callbacks privately; a component is visited only for those that it overrides.
class Component : public Entity {
public:
    virtual ~Component() = default;

    /// The object that carries this. Not yet set in the constructor.
    Object& Owner() const { return *owner; }

    bool Enabled() const { return enabled; }
    void SetEnabled(bool value);
    bool IsLive() const { return live; }

    /// Removes this from its object at the end of the frame.
    void Destroy();
    void DestroyNow();

    /// Runs the routine up to its first wait. It ends with this component, or when the object is deactivated;
    /// on an inactive object it does not start.
    Task StartRoutine(Routine routine);
    void StopAllRoutines();

    /// Calls `action` after `delay` seconds of game time, live or not, unless this component is gone by then.
    Task Invoke(std::function<void()> action, float delay) { return InvokeRepeating(std::move(action), delay, 0); }
    /// The same, and again every `period` seconds; at most once a frame.
    Task InvokeRepeating(std::function<void()> action, float delay, float period);
    void CancelInvokes();

    /// Creation: once, when the builder has finished and the object is first active, enabled or not.
    virtual void Awake() {}
    virtual void OnEnable() {}
    /// Once, before the first step or frame in which this is live.
    virtual void Start() {}
    /// Before each physics step.
    virtual void FixedUpdate() {}
    virtual void Update() {}
    /// After routines and animation.
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    /// Only if Awake has run.
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    // Contacts reach every component of an active object, enabled or not.
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionStay(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnJointBreak() {}

    /// The world pose has changed, for the first time since it was last read. It comes in the middle of the change,
    /// so take a note and read the pose later.
    virtual void OnMoved() {}
    /// The object or one of its ancestors has a new parent.
    virtual void OnReparented() {}
    virtual void OnLayerChanged() {}

private:
    friend class Object;
    friend class World;

    /// The callbacks that come too often to be sent to everyone.
    enum Hook { kFixedUpdate, kUpdate, kLateUpdate, kMoved, kFrameHooks = kMoved };
    template <class T>
    static unsigned HooksOf();

    void Refresh();

    Object* owner = nullptr;
    std::array<int, kFrameHooks> listPlaces{-1, -1, -1};
    unsigned hooks = 0;
    bool enabled = true;
    bool built = false;  ///< its builder has finished
    bool awake = false;
    bool started = false;
    bool live = false;
    bool dying = false;
    bool hasTasks = false;
};

template <class T>
unsigned Component::HooksOf() {
    // A callback is inherited exactly when its name is accessible and still has the base's type.
    using Inherited = void (Component::*)();
    constexpr bool noStep = requires { requires std::same_as<decltype(&T::FixedUpdate), Inherited>; };
    constexpr bool noUpdate = requires { requires std::same_as<decltype(&T::Update), Inherited>; };
    constexpr bool noLate = requires { requires std::same_as<decltype(&T::LateUpdate), Inherited>; };
    constexpr bool noMoved = requires { requires std::same_as<decltype(&T::OnMoved), Inherited>; };
    return unsigned{!noStep} << kFixedUpdate | unsigned{!noUpdate} << kUpdate | unsigned{!noLate} << kLateUpdate |
           unsigned{!noMoved} << kMoved;
}

}  // namespace platform
