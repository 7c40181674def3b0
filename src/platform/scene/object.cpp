/*
 * Keeps the scene as a tree in which each object is listed by its parent, or by the world when it
 * is a root. The local pose and scale are the source values: a change marks the subtree stale, and
 * the world placement is worked out again at the next read. Activity is cached too, but is brought
 * up to date at once, before components hear of it. Destroying objects and waking new components
 * are left to the world.
 */
#include "platform/scene/object.h"

#include "platform/scene/engine.h"
#include "platform/scene/world.h"

namespace platform {
namespace {

World& TheWorld() { return Engine::Current().GetWorld(); }

/// A flattened axis maps to zero, where dividing would give infinity.
Vec3 Divided(Vec3 v, Vec3 scale) {
    return {scale.x != 0 ? v.x / scale.x : 0, scale.y != 0 ? v.y / scale.y : 0, scale.z != 0 ? v.z / scale.z : 0};
}

std::vector<Ref<Object>> FindActive(const std::function<bool(const Object&)>& matches) {
    std::vector<Ref<Object>> found;
    for (Object* root : SceneRoots())
        root->Walk([&](Object& each) {
            if (each.IsActive() && matches(each)) found.push_back(&each);
        });
    return found;
}

Ref<Object> First(const std::vector<Ref<Object>>& objects) { return objects.empty() ? nullptr : objects.front(); }

}  // namespace

// The object enters itself in its parent's list or the world's roots, so Create and AddChild need
// only a bare new. Copying the parent's flag is enough here, as there are no components yet to
// refresh.
Object::Object(std::string name, Object* parent, Pose pose) : name(std::move(name)), parent(parent), local(pose) {
    if (parent) {
        layer = parent->layer;
        active = parent->active;
    }
    Siblings().push_back(this);
}

Ref<Object> Object::Create(std::string name, Pose pose) { return new Object(std::move(name), nullptr, pose); }

Ref<Object> Object::AddChild(std::string childName, Vec3 localPosition, Quat localRotation) {
    return new Object(std::move(childName), this, {localPosition, localRotation});
}

void Object::Destroy() { TheWorld().doomedObjects.push_back(this); }
void Object::DestroyNow() { TheWorld().Destroy(*this); }
void Object::KeepAcrossScenes() { Root()->kept = true; }

void Object::SetLayer(Layer value) {
    if (std::exchange(layer, value) != value) Send(&Component::OnLayerChanged);
}

void Object::SetLayerRecursively(Layer value) {
    Walk([&](Object& each) { each.SetLayer(value); }, Inactive::Include);
}

void Object::SetActive(bool value) {
    if (std::exchange(activeSelf, value) != value) RefreshActivity();
}

void Object::RefreshActivity() {
    // All flags change before any callback runs, so that each callback sees the tree as it will stay.
    std::vector<Ref<Component>> affected;
    const auto update = [&](const auto& self, Object& object) -> void {
        const bool wanted = object.activeSelf && !object.dying && (!object.parent || object.parent->active);
        // An unchanged flag ends the descent, since the objects below depend on nothing higher up.
        // When a parent is turned on, a child that is switched off itself stays inactive and its
        // subtree is left alone.
        if (std::exchange(object.active, wanted) == wanted) return;
        for (const auto& component : object.components) affected.push_back(component.get());
        for (Object* child : object.children) self(self, *child);
    };
    update(update, *this);
    // A callback may destroy components later in the list; their Refs are then empty and are
    // skipped.
    for (const Ref<Component>& component : affected)
        if (component) component->Refresh();
}

std::vector<Object*>& Object::Siblings() { return parent ? parent->children : TheWorld().roots; }

Ref<Object> Object::Root() { return parent ? parent->Root() : this; }

void Object::SetParent(Ref<Object> newParent, bool keepWorldPose) {
    if (newParent == parent || dying) return;
    if (newParent && (newParent == this || newParent->IsBelow(*this)))
        throw std::logic_error("\"" + name + "\" cannot be put below itself");
    // Read before the move, while the old ancestors still count. Reading also clears the stale
    // flag, so that MarkMoved below reaches the children instead of returning early.
    const Pose pose = GetPose();
    const Vec3 scale = Scale();

    // Siblings follows the current parent, so the object has to leave the old list before the
    // parent changes.
    std::erase(Siblings(), this);
    parent = newParent.Get();
    Siblings().push_back(this);
    kept = false;
    MarkMoved();
    if (keepWorldPose) {
        // A world scale of 6 under a parent scaled by 2 becomes a local scale of 3.
        SetLocalScale(parent ? Divided(scale, parent->Scale()) : scale);
        SetPose(pose);
    }
    RefreshActivity();
    for (const Ref<Component>& component : GetAllInChildren<Component>())
        if (component && component->awake) Guarded([&] { component->OnReparented(); });
}

// The index counts places with this object taken out. In A, B, C, moving A to 1 gives B, A, C; an
// index of 5 is clamped to 2, which puts A last.
void Object::SetSiblingIndex(int index) {
    std::vector<Object*>& siblings = Siblings();
    std::erase(siblings, this);
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
}

bool Object::IsBelow(const Object& ancestor) const {
    return parent && (parent == &ancestor || parent->IsBelow(ancestor));
}

Ref<Object> Object::Find(std::string_view childName) const {
    for (Object* child : children) {
        if (child->name == childName) return child;
        if (Ref<Object> found = child->Find(childName)) return found;
    }
    return nullptr;
}

void Object::Walk(const std::function<void(Object&)>& visit, Inactive inactive) {
    visit(*this);
    // Going by index and reading the size each time keeps the loop valid when a visit appends
    // children, which are then walked too.
    for (std::size_t i = 0; i < children.size(); ++i)
        if (children[i]->Searched(inactive)) children[i]->Walk(visit, inactive);
}

void Object::SetLocalPose(Pose value) {
    if (value.position == local.position && value.rotation == local.rotation) return;
    // Repeated products drift off unit length.
    const bool unit = std::abs(glm::dot(value.rotation, value.rotation) - 1) < 1e-5f;
    local = {value.position, unit ? value.rotation : glm::normalize(value.rotation)};
    ++localRevision;
    MarkMoved();
}

void Object::SetLocalScale(Vec3 value) {
    if (std::exchange(localScale, value) == value) return;
    ++localRevision;
    MarkMoved();
}

void Object::SetPosition(Vec3 value) { SetLocalPosition(parent ? parent->InverseTransformPoint(value) : value); }
void Object::SetRotation(Quat value) { SetLocalRotation(parent ? Inverse(parent->Rotation()) * value : value); }

void Object::SetPose(Pose value) {
    if (parent) value = {parent->InverseTransformPoint(value.position), Inverse(parent->Rotation()) * value.rotation};
    SetLocalPose(value);
}

void Object::LookAt(Vec3 target, Vec3 up) {
    // A target at the object's own position gives no direction, so the rotation stays as it is.
    if (target != Position()) SetRotation(LookRotation(target - Position(), up));
}

// Undoes the position, then the rotation, then the scale. For an unrotated object at x = 10 with a
// scale of 2, a world x of 14 becomes 4 and then 2.
Vec3 Object::InverseTransformPoint(Vec3 point) const {
    return Divided(InverseTransformDirection(point - Position()), Scale());
}

// Asking the parent for its placement refreshes stale ancestors up to the root. A fresh object
// therefore has fresh ancestors, the rule that lets MarkMoved stop early.
void Object::Place() const {
    placement = {Compose(local.position, local.rotation, localScale), local.rotation, localScale};
    if (parent) {
        const Placement& above = parent->Placed();
        placement = {above.matrix * placement.matrix, above.rotation * local.rotation, above.scale * localScale};
    }
    stale = false;
}

// Below a stale object everything is stale already, so there is nothing to pass on. A component
// thus gets one OnMoved for a run of changes, and the next only after the placement has been read
// again.
void Object::MarkMoved() {
    if (std::exchange(stale, true)) return;
    if (watched)
        for (const auto& component : components)
            if (component->live && component->hooks >> Component::kMoved & 1) component->OnMoved();
    for (Object* child : children) child->MarkMoved();
}

void Object::Attach(std::unique_ptr<Component> added, unsigned hooks) {
    Component& component = *components.emplace_back(std::move(added));
    component.owner = this;
    component.hooks = hooks;
    watched |= hooks >> Component::kMoved & 1;
    World& world = TheWorld();
    if (world.building)
        world.building->push_back(&component);
    else
        world.Release(component);
}

void Object::Send(const std::function<void(Component&)>& message) {
    // The active flag and the list's size are checked before each component, because a message may
    // switch the object off or add components.
    for (std::size_t i = 0; active && i < components.size(); ++i)
        if (Component& component = *components[i]; component.awake) Guarded([&] { message(component); });
}

void Build(const std::function<void()>& builder) { TheWorld().Build(builder); }
const std::vector<Object*>& SceneRoots() { return TheWorld().Roots(); }

Ref<Object> FindObject(std::string_view name) {
    return First(FindActive([&](const Object& each) { return each.name == name; }));
}

Ref<Object> FindWithTag(std::string_view tag) { return First(FindAllWithTag(tag)); }

std::vector<Ref<Object>> FindAllWithTag(std::string_view tag) {
    return FindActive([&](const Object& each) { return each.tag == tag; });
}

void SetActive(const std::vector<Ref<Object>>& objects, bool value) {
    for (const Ref<Object>& object : objects)
        if (object) object->SetActive(value);
}

}  // namespace platform
