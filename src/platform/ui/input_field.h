#pragma once

#include <string>

#include "platform/ui/widget.h"

namespace platform {

class Text;
struct Keystroke;

/// One line of text that the player types. While it has the focus, the keyboard does nothing else.
class InputField : public Widget {
public:
    int characterLimit = 0;   ///< 0 for none
    Ref<Text> label;          ///< stretched within a masked parent, so that a long text can slide
    Ref<Object> placeholder;  ///< shown while the text is empty; optional
    Ref<UiRect> caret;        ///< a child of the label; optional
    Ref<Object> whenFocused;  ///< optional
    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;  ///< the focus has gone, by whatever means
    Event<const std::string&> onSubmit;   ///< the enter key

    const std::string& GetText() const { return text; }
    /// Drops what is not printable UTF-8 or is beyond the limit, and raises the event if that is a change.
    void SetText(std::string_view value);
    void SetTextQuietly(std::string_view value);
    /// In characters.
    int CaretPosition() const;
    void SetCaretPosition(int characters);

    /// The one that has the focus, if any.
    static Ref<InputField> Focused() { return focused; }
    bool IsFocused() const { return focused == this; }
    void Focus();
    void Unfocus();
    std::string_view Kind() const override { return "input"; }

private:
    void Update() override;
    void LateUpdate() override;
    void OnDisable() override;
    void OnPointerClick(const PointerEvent& pointer) override;
    void Apply(const Keystroke& stroke);
    void Insert(std::string_view typed);
    void Erase(int character);
    void ShowCaret();

    static inline Ref<InputField> focused;
    std::string text;
    int caretPosition = 0;
    double editedAt = 0;  ///< the caret's blinking starts here
};

}  // namespace platform
