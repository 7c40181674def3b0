/*
 * Adds a component to a button's object that watches one key and, if given, one control on every
 * gamepad, and invokes the button's click when either goes from released to held.
 */
#include "content/screens/hotkey.h"

#include "platform/input/input.h"

namespace content {
namespace {

class Hotkey : public Component {
public:
    Hotkey(Key key, std::optional<PadControl> pad) : key(key), pad(pad) {}

private:
    /// A press that brought this button up must not press it too.
    void OnEnable() override { wasHeld = true; }

    void Update() override {
        const bool held = IsHeld();
        const Ref<Button> button = Owner().Get<Button>();
        // The exchange comes first, so wasHeld follows the key even while the button is not
        // interactable. A key held until the button becomes usable does not click it.
        if (!std::exchange(wasHeld, held) && held && button->interactable) button->onClick.SafeInvoke();
    }

    bool IsHeld() const {
        const Input& input = The<Input>();
        return input.IsHeld(key) ||
               std::ranges::any_of(input.Gamepads(), [&](const Gamepad& each) { return pad && each.Value(*pad) > 0; });
    }

    const Key key;
    const std::optional<PadControl> pad;
    bool wasHeld = true;
};

}  // namespace

View<Button> WithHotkey(View<Button> button, Key key, std::optional<PadControl> pad) {
    button.Owner().Add<Hotkey>(key, pad);
    return button;
}

}  // namespace content
