#pragma once

#include "paint/paint_widgets.h"

namespace platform {
class Text;
}

/// A text that the player types onto a car. It is loaded two seconds after the car starts, and is keyed by the
/// player's own car, whichever car carries it.
class CarText : public Component {
public:
    static constexpr int kLongest = 32;  ///< characters that are drawn

    std::vector<Ref<Text>> labels;
    std::string text;  ///< what the labels show, from the next frame on

    /// What is stored for that model, or else the default.
    std::string StoredFor(int carID) const;
    void LoadText();
    /// Writes on the labels at once, as plain text.
    void Show(std::string_view value);

protected:
    struct Kind {
        const char *key, *initial;
        Ref<InputField> PaintWidgets::*input;
        Ref<Button> PaintWidgets::*save;
        const char* announcement = nullptr;  ///< logged before the loaded text
    };

    explicit CarText(Kind kind) : kind(kind) {}

private:
    void Start() override;
    void Update() override { Show(text); }
    void Store(std::string value);
    int PlayerCarId() const;

    Kind kind;
};

/// The licence plates.
class Plaka : public CarText {
public:
    Plaka()
        : CarText(
              {"plakas_", "34 IST 431", &PaintWidgets::plakaInput, &PaintWidgets::plakaSave, "Kaydedilen Plaka: "}) {}
};

/// The sticker on the windscreen.
class On_Cam_Yazi : public CarText {
public:
    On_Cam_Yazi() : CarText({"on_Yazilar_", "", &PaintWidgets::oncamInput, &PaintWidgets::oncamSave}) {}
};

/// The sticker on the rear window.
class Arka_Cam_Yazi : public CarText {
public:
    Arka_Cam_Yazi() : CarText({"arka_Yazilar_", "", &PaintWidgets::arkacamInput, &PaintWidgets::arkacamSave}) {}
};

/// Puts what a player typed on a label, if that still exists: plain, valid and of bounded length.
void ShowTyped(Ref<Text> label, std::string_view typed);
