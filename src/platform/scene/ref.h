#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <typeinfo>

namespace platform {

/// A slot and the generation that it had when its holder lived. Slots outlast every engine.
struct Lifetime {
    const std::uint32_t* slot = nullptr;
    std::uint32_t generation = 0;

    bool Alive() const { return slot && *slot == generation; }
};

/// Whatever a Ref can point at: objects and components.
class Entity {
public:
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;

    Lifetime Life() const { return life; }

protected:
    Entity();
    ~Entity() { Expire(); }
    /// Empties every Ref to this.
    void Expire();

private:
    Lifetime life;
};

[[noreturn]] void ThrowEmptyRef(const std::type_info& pointerType);

/// The only way to keep an object or a component. It is empty once its target is destroyed, and using an empty
/// one throws. `T` may be an interface that a component implements, and may be incomplete where the Ref is declared.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target, Lifetime life) : target(target), life(life) {}
    template <std::derived_from<Entity> U>
    requires std::convertible_to<U*, T*> Ref(U* entity) : target(entity), life(entity ? entity->Life() : Lifetime{}) {}
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
        : target(other.Get()), life(other.Life()) {}

    /// Null when empty.
    T* Get() const { return life.Alive() ? target : nullptr; }
    T* operator->() const {
        if (!life.Alive()) [[unlikely]]
            ThrowEmptyRef(typeid(T*));
        return target;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return life.Alive(); }
    Lifetime Life() const { return life; }

    /// The target as a `U`; empty when it is none.
    template <class U>
    Ref<U> As() const {
        U* cast = dynamic_cast<U*>(Get());
        return cast ? Ref<U>(cast, life) : nullptr;
    }

    template <class U>
    bool operator==(const Ref<U>& other) const {
        return Get() == other.Get();
    }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* target = nullptr;
    Lifetime life;
};

}  // namespace platform
