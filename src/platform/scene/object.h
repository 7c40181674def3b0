#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"
#include "platform/scene/component.h"
#include "platform/scene/guard.h"
#include "platform/scene/layer.h"

namespace platform {

/// Whether a search looks into inactive objects.
enum class Inactive { Skip, Include };

/// A node of the scene: a name, a pose within its parent, children and components.
class Object final : public Entity {
public:
    /// A new root object of the active scene.
    static Ref<Object> Create(std::string name, Pose pose = {});
    /// A new last child, on this object's layer.
    Ref<Object> AddChild(std::string name, Vec3 localPosition = {}, Quat localRotation = {});
    /// Destroys this and all below it at the end of the frame.
    void Destroy();
    void DestroyNow();
    /// Keeps this object's whole tree when another scene is loaded.
    void KeepAcrossScenes();

    std::string name;
    std::string tag;

    Layer GetLayer() const { return layer; }
    void SetLayer(Layer value);
    void SetLayerRecursively(Layer value);

    bool ActiveSelf() const { return activeSelf; }
    /// Active itself, and so is every ancestor.
    bool IsActive() const { return active; }
    void SetActive(bool value);

    // The tree.
    Ref<Object> Parent() const { return parent; }
    Ref<Object> Root();
    /// Copy the list before a loop that adds, moves or destroys children.
    const std::vector<Object*>& Children() const { return children; }
    /// Makes this the last child of `newParent`, or a root.
    void SetParent(Ref<Object> newParent, bool keepWorldPose = true);
    void SetSiblingIndex(int index);
    /// True when `ancestor` is above this, at any height.
    bool IsBelow(const Object& ancestor) const;
    /// The first object of that name below this one, depth first, active or not.
    Ref<Object> Find(std::string_view childName) const;
    /// Visits this and all below it, parents first.
    void Walk(const std::function<void(Object&)>& visit, Inactive inactive = Inactive::Skip);

    // The pose within the parent.
    Vec3 LocalPosition() const { return local.position; }
    Quat LocalRotation() const { return local.rotation; }
    Vec3 LocalScale() const { return localScale; }
    void SetLocalPosition(Vec3 value) { SetLocalPose({value, local.rotation}); }
    void SetLocalRotation(Quat value) { SetLocalPose({local.position, value}); }
    void SetLocalPose(Pose value);
    void SetLocalScale(Vec3 value);
    /// Counts the changes of the local pose and scale.
    std::uint32_t LocalRevision() const { return localRevision; }

    // The pose in the world.
    Vec3 Position() const { return Placed().matrix[3]; }
    Quat Rotation() const { return Placed().rotation; }
    Pose GetPose() const { return {Position(), Rotation()}; }
    /// Exact unless a rotated child lies under an unevenly scaled parent.
    Vec3 Scale() const { return Placed().scale; }
    const Mat4& Matrix() const { return Placed().matrix; }
    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    Vec3 Forward() const { return Rotation() * kForward; }
    void SetPosition(Vec3 value);
    void SetRotation(Quat value);
    void SetPose(Pose value);
    void LookAt(Vec3 target, Vec3 up = kUp);
    /// Turns by Euler angles about its own axes.
    void Rotate(Vec3 degrees) { SetLocalRotation(local.rotation * Euler(degrees)); }
    Vec3 TransformPoint(Vec3 point) const { return Matrix() * Vec4{point, 1}; }
    Vec3 InverseTransformPoint(Vec3 point) const;
    Vec3 TransformDirection(Vec3 direction) const { return Rotation() * direction; }
    Vec3 InverseTransformDirection(Vec3 direction) const { return Inverse(Rotation()) * direction; }

    // Components. `T` may be a base class or an interface.
    /// Inside a builder the new component wakes when the builder has finished; elsewhere at once.
    template <std::derived_from<Component> T, class... Args>
    Ref<T> Add(Args&&... args) {
        Ref<T> component = new T(std::forward<Args>(args)...);
        Attach(std::unique_ptr<Component>(component.Get()), Component::HooksOf<T>());
        return component;
    }
    template <class T>
    Ref<T> Get() const {
        for (const auto& component : components)
            if (T* found = dynamic_cast<T*>(component.get())) return {found, component->Life()};
        return nullptr;
    }
    template <class T>
    Ref<T> GetOrAdd() {
        Ref<T> found = Get<T>();
        return found ? found : Add<T>();
    }
    template <class T>
    std::vector<Ref<T>> GetAll() const {
        std::vector<Ref<T>> found;
        Collect(found);
        return found;
    }
    /// On this object or its nearest ancestor that has one.
    template <class T>
    Ref<T> GetInParent() const {
        Ref<T> found = Get<T>();
        return found || !parent ? found : parent->GetInParent<T>();
    }
    /// On this object, active or not, or below it, depth first.
    template <class T>
    Ref<T> GetInChildren(Inactive inactive = Inactive::Skip) const {
        Ref<T> found = Get<T>();
        for (auto child = children.begin(); !found && child != children.end(); ++child)
            if ((*child)->Searched(inactive)) found = (*child)->template GetInChildren<T>(inactive);
        return found;
    }
    template <class T>
    std::vector<Ref<T>> GetAllInChildren(Inactive inactive = Inactive::Skip) {
        std::vector<Ref<T>> found;
        Walk([&](Object& each) { each.Collect(found); }, inactive);
        return found;
    }
    /// Calls `message` on each woken component of this object, while the object is active.
    void Send(const std::function<void(Component&)>& message);

private:
    friend class Component;
    friend class World;

    struct Placement {
        Mat4 matrix;
        Quat rotation;
        Vec3 scale;
    };

    Object(std::string name, Object* parent, Pose pose);
    const Placement& Placed() const {
        if (stale) Place();
        return placement;
    }
    void Place() const;
    void MarkMoved();
    void Attach(std::unique_ptr<Component> component, unsigned hooks);
    void RefreshActivity();
    std::vector<Object*>& Siblings();
    bool Searched(Inactive inactive) const { return activeSelf || inactive == Inactive::Include; }
    template <class T>
    void Collect(std::vector<Ref<T>>& found) const {
        for (const auto& component : components)
            if (T* match = dynamic_cast<T*>(component.get())) found.emplace_back(match, component->Life());
    }

    Object* parent = nullptr;
    std::vector<Object*> children;
    std::vector<std::unique_ptr<Component>> components;
    Pose local;
    Vec3 localScale{1};
    std::uint32_t localRevision = 0;
    mutable Placement placement;
    mutable bool stale = true;  ///< when set, it is set on everything below too
    Layer layer = Layer::Default;
    bool activeSelf = true;
    bool active = true;
    bool watched = false;  ///< a component wants OnMoved
    bool kept = false;
    bool dying = false;
};

/// Runs `builder`, and then the creation callbacks of all it made, in the order the components were added.
void Build(const std::function<void()>& builder);

/// The root objects, oldest first.
const std::vector<Object*>& SceneRoots();
/// The first active object of that name, or with that tag.
Ref<Object> FindObject(std::string_view name);
Ref<Object> FindWithTag(std::string_view tag);
std::vector<Ref<Object>> FindAllWithTag(std::string_view tag);

/// Every `T` in the scene. This walks the whole tree, so it is not for every frame.
template <class T>
std::vector<Ref<T>> FindComponents(Inactive inactive = Inactive::Skip) {
    std::vector<Ref<T>> found;
    for (Object* root : SceneRoots())
        if (root->IsActive() || inactive == Inactive::Include)
            for (const Ref<T>& each : root->GetAllInChildren<T>(inactive)) found.push_back(each);
    return found;
}
template <class T>
Ref<T> FindComponent(Inactive inactive = Inactive::Skip) {
    for (Object* root : SceneRoots())
        if (root->IsActive() || inactive == Inactive::Include)
            if (Ref<T> found = root->GetInChildren<T>(inactive)) return found;
    return nullptr;
}

/// Switches each object of a list that still exists.
void SetActive(const std::vector<Ref<Object>>& objects, bool value);

}  // namespace platform
