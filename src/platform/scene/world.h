#pragma once

#include "platform/scene/object.h"

namespace platform {

/// Owns the objects and calls their components. Only the scene model itself uses it.
class World {
public:
    ~World() { Bury(); }

    void StartPending();
    void FixedUpdate() { Visit(Component::kFixedUpdate, &Component::FixedUpdate); }
    void Update() { Visit(Component::kUpdate, &Component::Update); }
    void LateUpdate() { Visit(Component::kLateUpdate, &Component::LateUpdate); }
    /// Sends a message to every woken component of an active object.
    void Broadcast(const std::function<void(Component&)>& message);

    /// Carries out the destructions that were put off, and frees the memory of all that was destroyed.
    void DestroyDoomed();
    /// Destroys the roots that are not kept across scenes, or all of them.
    void Clear(bool evenKept);

    void Build(const std::function<void()>& builder);
    const std::vector<Object*>& Roots() const { return roots; }

private:
    friend class Component;
    friend class Object;

    /// Leaving puts a hole in the list, so that it can change while it is walked.
    struct CallList {
        std::vector<Component*> members;
        bool hasHoles = false;
    };

    void Visit(Component::Hook hook, void (Component::*callback)());
    void CloseHoles(Component::Hook hook);
    void Join(Component& component);
    void Leave(Component& component);
    void Release(Component& component);
    void Destroy(Component& component);
    void Destroy(Object& object);
    void Retire(Component& component);
    void Bury();

    std::vector<Object*> roots;
    std::array<CallList, Component::kFrameHooks> lists;
    std::vector<Ref<Component>>* building = nullptr;  ///< what the running builder has added
    std::vector<Ref<Component>> unstarted;
    std::vector<Ref<Component>> doomedComponents;
    std::vector<Ref<Object>> doomedObjects;
    // The dead stay in memory until the frame ends, since one of their functions may still be running.
    std::vector<std::unique_ptr<Component>> deadComponents;
    std::vector<std::unique_ptr<Object>> deadObjects;
};

}  // namespace platform
