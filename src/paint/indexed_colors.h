#pragma once

// Colours that are picked from a table of eight and stored by their index, and the colour cycle.

#include "platform/prelude.h"
#include "platform/render/mesh_renderer.h"

/// Stored in place of an index while no entry of the table is chosen.
inline constexpr int kNoIndex = -1;

/// At its start, gives a material the table's colour that is stored for a car.
class IndexedColorLoader : public Component {
public:
    std::vector<Color> Colors;
    MaterialPtr mat;
    std::string CarID;  ///< in decimal

    int StoredIndex() const;
    void StoreIndex(int index) const;
    /// Empty for an index that is not in the table.
    std::optional<Color> ColorAt(int index) const;

protected:
    explicit IndexedColorLoader(const char* keyPrefix) : keyPrefix(keyPrefix) {}
    void Start() override;

private:
    const char* keyPrefix;
};

/// The indexed body colour: one of eight classic colours, which is a way of choosing the body's one colour. It paints
/// through the body's applier, so that the garage's preview keeps it. See docs/screens.md.
class ColorLoader : public IndexedColorLoader {
public:
    static constexpr const char* kKey = "CarColor";
    ColorLoader() : IndexedColorLoader(kKey) {}

    int colorId = 0;  ///< the index last read

    /// Paints the body in that colour now, and saves it as the body colour.
    void Paint(Color color);
    /// Whether that is the colour of the stored index.
    bool Marks(Color color) const { return ColorAt(StoredIndex()) == color; }

private:
    void Start() override;
    void Update() override;
};

/// The colour of the neon under a car.
class NeonColorLoader : public IndexedColorLoader {
public:
    static constexpr const char* kKey = "NeonColor";
    NeonColorLoader() : IndexedColorLoader(kKey) {}
};

/// Serves the buttons of the indexed body colours.
class ColorPickers : public Component {
public:
    int colorId = kNoIndex;  ///< the selected car's, read every frame
    std::vector<Color> Colors;

    /// Stores the index for the selected car, and paints the car tagged "FM".
    void SetColor(int id);

private:
    void Update() override;
};

/// "Colour to be found": it answers the colour buttons, and does nothing.
class colorBulacak : public Component {
public:
    void click(int /*id*/) {}
};

/// Serves the buttons of the neon's colours.
class NeonColorPicker : public Component {
public:
    std::vector<Color> Colors;

    /// Stores the index for the selected car, and paints the object tagged "Neon".
    void SetColor(int id);
};

/// Makes one material of its object's renderer glow through a list of colours, for ever.
class RGB : public Component {
public:
    RGB();

    float donmeHizi = 1;         ///< blends a second
    int index = 0;               ///< of the material
    std::vector<Color> renkler;  ///< at least one

    void SetMaterialColor(Color color);

private:
    void Start() override;
    void Update() override;

    Ref<MeshRenderer> rend;
    std::size_t renkIndex = 0;  ///< the colour that it blends from
    double startTime = 0;
};
