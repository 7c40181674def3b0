#pragma once

#include "control/ai/drift_driver.h"
#include "control/ai/pursuit_driver.h"
#include "platform/core/data_file.h"
#include "platform/prelude.h"
#include "platform/scene/loading.h"

// Kit cars with AI drivers that keep to one place, for the proving ground and the worlds alike.
namespace content {

/// Builds a site the first time that the player's vehicle is within `reach`, so that cars far away cost nothing.
void AddOutpost(Object& parent, std::string name, const Bounds& reach, ObjectBuilder build);

/// A kit car of the catalogue, from an entry with its `model` and `colour`, ready for a driver.
Ref<Object> AddAiCar(Object& parent, const DataNode& car, Pose pose);

/// A point, `turn` 0..1 of the way round a figure of eight whose loops circle two places and meet halfway between
/// them. It sets off from there across the line between them, to the right of the way to `first`.
Vec3 FigureOfEight(Vec3 first, Vec3 second, float turn);

/// A car that slides round the figure of eight of those two places, its speed held to `speedLimit` m/s.
Ref<Torvik::DriftAIControl> AddDrifter(Object& parent, const DataNode& car, Vec3 first, Vec3 second, float speedLimit);

/// A car parked there that chases the player's vehicle once it has seen it.
Ref<Torvik::PursuitAIControl> AddPursuer(Object& parent, const DataNode& car, Pose pose);

class MeshBuilder;

/// A chevron on the road at that pose, pointing along its forward, `halfWidth` metres to each side.
void PaintChevron(MeshBuilder& paint, Pose at, float halfWidth);

/// A box in which an AI car uses its boost with that chance, its floor centred on `middle`.
void AddBoostZone(Object& parent, Pose middle, Vec3 size, float probability);

}  // namespace content
