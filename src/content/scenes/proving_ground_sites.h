#pragma once

#include "control/ai/ai_path.h"
#include "platform/core/color.h"
#include "platform/core/mesh.h"
#include "platform/prelude.h"
#include "platform/scene/loading.h"

// The builders of the proving ground's sites beyond the asphalt.
namespace content::proving_ground {

inline constexpr Color kTarmac = Color::Hex(0x686A70), kOrange = Color::Hex(0xFF6A1F), kMarking = Color::Hex(0xF2F2EE);

/// Level ground drawn with the grain laid over it from above.
void DrawGround(Object& object, MeshPtr mesh, Color color, int depthBias);
/// A level pad of asphalt, to drive on and to draw on.
void AddApron(Object& parent, const Bounds& box);
/// Lettering over a way in, which fades once a car has driven through.
void AddSign(Object& parent, std::string_view text, Pose pose);

/// Ten kit cars on a grid on the loop, and a boost zone on its back straight.
void AddRaceGrid(Object& parent, const Ref<Torvik::AIPath>& loop);
void AddSkidPad(Object& parent);
void AddPatrol(Object& parent);
/// A turntable and a shuttling platform.
void AddRides(Object& parent);
void AddHill(Object& parent);

}  // namespace content::proving_ground
