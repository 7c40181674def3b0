/*
 * The trigger event that matches Action starts one coroutine, which lowers the text's alpha frame
 * by frame and then destroys its object.
 */
#include "vehicle/ui/disappearing_text.h"

#include "platform/ui/text.h"

namespace Torvik {

void DisappearingText::Notice(DisappearAction happened) {
    // Further passes during a fade are ignored, so it does not start over.
    if (happened == Action && Text && !fade.Running()) fade = StartRoutine(Fade());
}

Routine DisappearingText::Fade() {
    for (float left = DisappearTime; left > 0; left -= Time().delta) {
        Text->SetAlpha(left / DisappearTime);
        co_await NextFrame{};
    }
    Text->Owner().Destroy();
}

}  // namespace Torvik
