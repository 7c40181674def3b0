#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/ui/element.h"
#include "platform/ui/font.h"

namespace platform {

struct ShapedText;

/// What a text does when it is too large for its rectangle.
enum class Overflow { Spill, Shrink, Ellipsis };
/// Which side of its rectangle a text sets to its own extent.
enum class TextFit { None, Width, Height };

/// A label. Rich text knows <b>, <i>, <color=yellow>, <color=#RRGGBB> and <size=30>; other tags show as they stand.
class Text : public Graphic {
public:
    Text() { catchesPointer = false; }

    Font font;
    Vec2 alignment = kCenter;
    bool wrap = false;
    bool rich = true;  ///< switch it off for what players type
    Overflow overflow = Overflow::Shrink;
    TextFit fit = TextFit::None;
    float outlineWidth = 0;
    Color outlineColor = kBlack;
    Vec2 shadowOffset{0, -2};
    Color shadowColor = kClear;

    /// What is shown, tags and all.
    const std::string& GetText() const { return text; }
    /// Shows `value` as it stands. Setting the same text again costs nothing.
    void SetText(std::string_view value);
    /// Shows the selected locale's form of an English text, then `tail` as it stands, and follows changes of locale.
    void SetSource(std::string_view english, std::string_view tail = {});
    /// Empty for a text that is shown as it stands.
    const std::string& Source() const { return source; }
    /// What is shown, without its tags.
    std::string PlainText() const;
    /// The room that the text takes up.
    Vec2 Extent();

    /// For a single line of plain text: the local x of the gap before a byte, and the gap nearest to a local x.
    float CaretX(int byte);
    int ByteAt(float x);

private:
    friend class Translations;

    void OnEnable() override { Invalidate(); }
    void Arrange() override;
    void Draw(DrawList& list, const Pen& pen) override;
    void Retranslate();
    void Show(std::string_view value);
    const ShapedText& Shaped();
    Vec2 TopLeft();

    std::string text;
    std::string source, tail;
    std::shared_ptr<const ShapedText> shaped;
};

/// Makes `text` show as it stands inside rich text.
std::string EscapeRichText(std::string_view text);

}  // namespace platform
