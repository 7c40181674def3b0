#pragma once

// Colours that are picked from a table of eight and stored by their index, and the colour cycle.

#include "platform/prelude.h"
#include "platform/render/mesh_renderer.h"

/// At its start, gives a material the table's colour that is stored for a car.
class IndexedColorLoader : public Component {
public:
    std::vector<Color> Colors;
    MaterialPtr mat;
    std::string CarID;  ///< in decimal

    int StoredIndex() const;

protected:
    explicit IndexedColorLoader(const char* keyPrefix) : keyPrefix(keyPrefix) {}

private:
    void Start() override;

    const char* keyPrefix;
};

/// The indexed body colour.
class ColorLoader : public IndexedColorLoader {
public:
    static constexpr const char* kKey = "CarColor";
    ColorLoader() : IndexedColorLoader(kKey) {}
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
    std::vector<Color> Colors;

    /// Stores the index for the selected car, and paints the car tagged "FM".
    void SetColor(int id);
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
