#pragma once

// The older plate editors, which keep one text for all cars. They would fight `Plaka`, so no template carries them.

#include "paint/car_texts.h"

/// Edits the text through the field tagged "plakaon" and the button tagged "plakaarka", where the scene has them.
class PlateEditor : public Component {
protected:
    void Start() override;
    static std::string Stored();

    Ref<InputField> inputField;
};

/// Its plates follow the typing. A plate that is empty stays so.
class plakcs : public PlateEditor {
public:
    std::vector<Ref<Text>> plakalar;

private:
    void Start() override;
    void Update() override;
    void Show(std::string_view text);
};

/// Its front and rear plates show what was saved.
class tempra_plaka : public PlateEditor {
public:
    Ref<Text> plakaOn, plakaArka;

private:
    void Update() override;
};
