#pragma once

#include "platform/prelude.h"

namespace platform {
class Text;
}

namespace Torvik {

/// A text in the world that fades away for good once something passes this object's trigger.
class DisappearingText : public Component {
public:
    enum class DisappearAction { OnEnter, OnExit };

    Ref<platform::Text> Text;
    float DisappearTime = 3;  ///< seconds
    DisappearAction Action = DisappearAction::OnEnter;

private:
    void OnTriggerEnter(Collider&) override { Notice(DisappearAction::OnEnter); }
    void OnTriggerExit(Collider&) override { Notice(DisappearAction::OnExit); }
    void Notice(DisappearAction happened);
    Routine Fade();

    Task fade;
};

}  // namespace Torvik
