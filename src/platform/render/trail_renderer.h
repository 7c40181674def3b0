#pragma once

#include <deque>

#include "platform/render/effect.h"

namespace platform {

/// A ribbon along the way that its object has come, lying flat as a skid mark does.
class TrailRenderer : public Effect {
public:
    float time = 10;      ///< seconds until a piece has faded
    float width = 0.22f;  ///< metres
    Color color{0.04f, 0.04f, 0.04f, 0.6f};
    float minVertexDistance = 0.4f;  ///< metres
    bool emitting = true;

    void Clear() { points.clear(); }
    int PointCount() const { return static_cast<int>(points.size()); }

    void Shape(const Pose& eye, std::vector<EffectVertex>& triangles) const override;
    bool LiesOnGround() const override { return true; }

private:
    struct Point {
        Vec3 position;
        double laidAt = 0;
        bool joined = false;  ///< to the point before it
    };

    void LateUpdate() override;
    void Extend();
    /// The ribbon's left and right edge at a point.
    std::pair<EffectVertex, EffectVertex> EdgesAt(std::size_t index) const;

    std::deque<Point> points;  ///< oldest first; the last follows the object until it is far enough from the one before
    bool wasEmitting = false;
};

}  // namespace platform
