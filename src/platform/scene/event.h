#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/scene/guard.h"
#include "platform/scene/ref.h"

namespace platform {

/// Calls its subscribers in the order they came. A subscription belongs to a component (or an object) and ends with it.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    void Subscribe(const Entity* owner, Handler handler) {
        std::erase_if(subscriptions, [](const auto& each) { return !each->owner.Alive(); });
        subscriptions.push_back(std::make_shared<Subscription>(Subscription{owner->Life(), std::move(handler)}));
    }
    template <class Owner, class Base, class... Parameters>
    void Subscribe(Owner* owner, void (Base::*method)(Parameters...)) {
        Subscribe(owner, [owner, method](Args... args) { (owner->*method)(args...); });
    }
    /// Ends every subscription that `owner` has to this event.
    void Unsubscribe(const Entity* owner) {
        for (auto& each : subscriptions)
            if (each->owner.slot == owner->Life().slot) each->owner = {};
    }
    void Clear() {
        for (auto& each : subscriptions) each->owner = {};
    }

    /// Raises the event. Whoever subscribes meanwhile is first called the next time.
    void SafeInvoke(Args... args) const {
        for (const auto& each : std::vector(subscriptions))
            if (each->owner.Alive()) Guarded([&] { each->handler(args...); });
    }

private:
    struct Subscription {
        Lifetime owner;
        Handler handler;
    };
    std::vector<std::shared_ptr<Subscription>> subscriptions;
};

}  // namespace platform
