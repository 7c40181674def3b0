#pragma once

#include "paint/applier.h"

/// The body's paint, and the skin: a downloaded picture that lies under the colour.
class color_uygula : public Lacquer {
public:
    color_uygula();

    TexturePtr savedTexture;  ///< the skin that the body wears
    TexturePtr ilkTexture;    ///< the model's default skin; optional, and readable, as it is sent to a room
    /// What shows on a body that has no skin and is pure white, which is the colour of one that was never painted.
    TexturePtr factoryCoat;

    void UpdateColors() override;
    /// The clear coat goes with the smoothness, so that a rough body is really matt.
    void Metalic() override;
    /// Saves the body's paint. A colour other than the classic one that the car was marked with takes its place.
    void SaveColor();
    /// Wears a colour now. In the garage the preview keeps it until another is picked.
    void Wear(Color color);

    /// Downloads a picture, keeps it as this model's skin, and saves the body as white under it.
    void LoadSkin(std::string url) { StartRoutine(DownloadAndSaveTexture(std::move(url))); }
    /// Lays this model's skin file on the body, if there is one.
    void LoadSavedTextureAutomatically();
    /// Does nothing without a texture.
    void ApplySkin(TexturePtr texture);
    /// Deletes the skin file, and takes the skin off the body.
    void DeleteTexture();
    /// Deletes the file only.
    void ClearOldTextures();

private:
    void Start() override;
    void OnDisable() override;

    Routine DownloadAndSaveTexture(std::string url);
    void KeepSkin(const Bitmap& picture);
    void CountDownloads(int change);
    std::string SkinPath() const;
    bool RemoveSkinFile() const;

    TexturePtr wornSkin;
    int downloads = 0;
};
