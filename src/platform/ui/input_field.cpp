/*
 * Holds one line of UTF-8 text, edits it by keystrokes while it has the focus that all fields
 * share, and shows it through a label. Update hands keystrokes to Apply, which inserts, erases,
 * moves the caret or gives up the focus; LateUpdate then passes the text to the label and slides
 * it so that the caret stays in view. Positions count characters and become byte offsets where the
 * string is cut or measured.
 */
#include "platform/ui/input_field.h"

#include "platform/input/input.h"
#include "platform/ui/text.h"
#include "platform/ui/utf8.h"

namespace platform {
namespace {

constexpr int kLongestText = 4096;  ///< characters, when the field sets no limit
constexpr double kBlinkPeriod = 1;  ///< seconds
constexpr float kCaretRoom = 4;

// Control bytes vanish without a space in their place: "a\nb" becomes "ab". Bytes of multibyte
// characters are 0x80 or above, so none of them match.
std::string OneLine(std::string_view text) {
    std::string line = ValidUtf8(text);
    std::erase_if(line, [](unsigned char byte) { return byte < ' ' || byte == 0x7f; });
    return line;
}

}  // namespace

void InputField::SetText(std::string_view value) {
    const std::string before = text;
    SetTextQuietly(value);
    if (text != before) onValueChanged.SafeInvoke(std::string(text));
}

void InputField::SetTextQuietly(std::string_view value) {
    text = OneLine(value);
    text.resize(ByteOffset(text, characterLimit > 0 ? characterLimit : kLongestText));
}

// SetTextQuietly leaves the stored caret alone, so it may lie past a shorter text until it is
// clamped here.
int InputField::CaretPosition() const { return std::min(caretPosition, CharacterCount(text)); }

void InputField::SetCaretPosition(int characters) {
    caretPosition = std::clamp(characters, 0, CharacterCount(text));
    editedAt = Time().unscaledNow;
}

void InputField::Focus() {
    if (IsFocused() || !interactable || !IsLive()) return;
    // Must come before SetTyping(true), as the other field's Unfocus turns typing off.
    if (focused) focused->Unfocus();
    focused = this;
    The<Input>().SetTyping(true);
    SetCaretPosition(CharacterCount(text));
}

void InputField::Unfocus() {
    if (!IsFocused()) return;
    // Cleared before the event, so that a handler sees the field unfocused and a nested call
    // returns at once.
    focused = nullptr;
    The<Input>().SetTyping(false);
    onEndEdit.SafeInvoke(std::string(text));
}

void InputField::Update() {
    if (!interactable) Unfocus();
    if (!IsFocused()) return;
    // A handler may destroy this field or take its focus, so both are checked before each stroke,
    // and the strokes are copied first.
    const Ref<InputField> self = this;
    for (const Keystroke& stroke : std::vector(The<Input>().Keystrokes()))
        if (self && IsFocused()) Apply(stroke);
}

void InputField::Apply(const Keystroke& stroke) {
    if (!stroke.key) return Insert(stroke.text);
    switch (*stroke.key) {
        case Key::Backspace:
            return Erase(CaretPosition() - 1);
        case Key::Delete:
            return Erase(CaretPosition());
        case Key::LeftArrow:
            return SetCaretPosition(CaretPosition() - 1);
        case Key::RightArrow:
            return SetCaretPosition(CaretPosition() + 1);
        case Key::Home:
            return SetCaretPosition(0);
        case Key::End:
            return SetCaretPosition(CharacterCount(text));
        case Key::Escape:
            return Unfocus();
        case Key::Enter:
        case Key::NumpadEnter:
            // Raises onEndEdit, so that event precedes onSubmit.
            Unfocus();
            return onSubmit.SafeInvoke(std::string(text));
        default:
            return;
    }
}

void InputField::Insert(std::string_view typed) {
    std::string added = OneLine(typed);
    // With a limit of 5 and "abc" present, a typed "wxyz" is cut to "wx".
    added.resize(ByteOffset(added, (characterLimit > 0 ? characterLimit : kLongestText) - CharacterCount(text)));
    if (added.empty()) return;
    const int at = CaretPosition();
    text.insert(ByteOffset(text, at), added);
    SetCaretPosition(at + CharacterCount(added));
    onValueChanged.SafeInvoke(std::string(text));
}

void InputField::Erase(int character) {
    if (character < 0 || character >= CharacterCount(text)) return;
    const std::size_t start = ByteOffset(text, character);
    text.erase(start, ByteOffset(text, character + 1) - start);
    // Backspace thus moves the caret back by one, and Delete leaves it in place.
    SetCaretPosition(character);
    onValueChanged.SafeInvoke(std::string(text));
}

void InputField::LateUpdate() {
    if (placeholder) placeholder->SetActive(text.empty());
    if (whenFocused) whenFocused->SetActive(IsFocused());
    if (!label) return;
    label->SetText(text);
    ShowCaret();
}

void InputField::ShowCaret() {
    // Lit for the first 0.6 s of each second since the last edit or caret move.
    const bool lit = std::fmod(Time().unscaledNow - editedAt, kBlinkPeriod) < kBlinkPeriod * 0.6;
    if (caret) caret->Owner().SetActive(IsFocused() && lit);
    UiRect& line = label->GetRect();
    if (!IsFocused()) return line.SetAnchoredPosition({});

    const float x = label->CaretX(static_cast<int>(ByteOffset(text, CaretPosition())));
    if (caret) caret->Owner().SetLocalPosition({x, 0, 0});
    const Rect room = line.LocalRect();
    const float hidden = std::max(label->Extent().x + kCaretRoom - room.Size().x, 0.f);
    // Moves the label only as far as the caret needs. With a room from 0 to 100 and a text 150
    // wide, a caret at 150 gives a slide of -54, which shows it at 96.
    const float slide = Clamp(line.AnchoredPosition().x, room.min.x - x, room.max.x - kCaretRoom - x);
    line.SetAnchoredPosition({Clamp(slide, -hidden, 0), 0});
}

void InputField::OnDisable() {
    Widget::OnDisable();
    Unfocus();
}

void InputField::OnPointerClick(const PointerEvent& pointer) {
    // The click that gives focus leaves the caret at the end; later ones place it.
    if (!IsFocused() || !label) return Focus();
    const int byte = label->ByteAt(label->GetRect().ScreenToLocal(pointer.position).x);
    SetCaretPosition(CharacterCount(std::string_view(text).substr(0, byte)));
}

}  // namespace platform
