#pragma once

#include "platform/core/math.h"
#include "platform/render/texture.h"
#include "platform/scene/component.h"
#include "platform/scene/layer.h"

namespace platform {

/// What a camera draws first.
enum class Backdrop {
    Sky,
    SolidColor,
    Keep  ///< what earlier cameras drew
};

/// A part of a picture, as shares of its size from the top left.
struct Viewport {
    Vec2 corner{0, 0};
    Vec2 size{1, 1};
};

/// A half-line through the world.
struct SightLine {
    Vec3 origin;
    Vec3 direction;  ///< of length 1
};

/// Draws the world as seen along its object's forward axis. Screen points are pixels from the top left.
class Camera : public Component {
public:
    float fieldOfView = 60;  ///< from bottom to top
    bool orthographic = false;
    float orthographicSize = 5;  ///< half the height seen, metres
    float nearClip = 0.2f;
    float farClip = 350;   ///< the fog closes just before it
    Vec2 lensShift{0, 0};  ///< moves what is straight ahead right and up, in shares of the viewport
    Viewport viewport;
    int depth = 0;  ///< higher is drawn later; cameras with a target come before all others
    LayerMask layers = LayerMask::AllBut({Layer::MapOnly});
    Backdrop backdrop = Backdrop::Sky;
    Color backgroundColor = kBlack;
    bool shadows = true;  ///< orthographic cameras have neither shadows nor fog
    RenderTexturePtr target;

    /// The live camera that fills the screen with the highest depth, the newest among equals; failing that, any
    /// that draws to the screen.
    static Ref<Camera> Main();

    Vec2 PixelSize() const;
    float Aspect() const;
    /// World to eye space, in which z is forward.
    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix() const;

    /// z is the distance in front of the camera; negative behind it.
    Vec3 WorldToScreenPoint(Vec3 point) const;
    Vec3 ScreenToWorldPoint(Vec3 point) const;
    SightLine ScreenPointToRay(Vec2 point) const;
    bool Sees(const Bounds& box) const;

private:
    void OnEnable() override;
    void OnDisable() override;
    Vec2 TargetSize() const;
};

}  // namespace platform
