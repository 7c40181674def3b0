#pragma once

#include "platform/prelude.h"

namespace Torvik {

/// A component of which there is one: a later `T` removes itself while the first still exists.
template <class T>
class Singleton : public Component {
public:
    static inline Ref<T> Instance;

    bool dontDestroyOnLoad = false;

protected:
    /// The creation step of the one that became Instance.
    virtual void AwakeSingleton() {}

private:
    void Awake() final {
        if (Instance) {
            SetEnabled(false);
            Destroy();
            return;
        }
        Instance = static_cast<T*>(this);
        if (dontDestroyOnLoad) Owner().KeepAcrossScenes();
        AwakeSingleton();
    }
};

}  // namespace Torvik
