#pragma once

#include "platform/kits/road_graph.h"
#include "platform/prelude.h"
#include "platform/render/texture.h"
#include "platform/scene/loading.h"

namespace content {

/// Where a taxi job starts and ends. Both poses are in the kerbside lane and face with the traffic.
struct TaxiFare {
    Pose pickUp, dropOff;
    Pose waiting;  ///< on the pavement by the pick-up's shelter, facing the road
};

/// What a scene needs to know of a world, without building it. Every pose is on the ground.
struct MapInfo {
    std::string address;         ///< of the template, which belongs at the origin and holds no sky, zones or traffic
    std::string environment;     ///< for `AddEnvironment`
    float haze = 0.15f;          ///< how far off the fog begins, as a share of the camera's far clip
    Bounds bounds;               ///< around all that can be driven on; square from above
    std::vector<Pose> spawns;    ///< ten, in a grid of two abreast behind the race's start
    std::vector<Pose> resets;    ///< along every road, both ways
    Pose raceStart, raceFinish;  ///< in the middle of the road
    std::vector<Vec3> gifts;
    std::vector<TaxiFare> fares;
    Pose depot;                  ///< where deliveries are taken on; clear for 15 m all round
    std::vector<Pose> dropOffs;  ///< the yards of the first and the second delivery, as clear
    RoadGraph roads;             ///< for a `RouteNavigator`
};

/// Enters the template of every world of data/maps into the library.
void RegisterMaps();
/// The heavy steps of building a world, for the load of a scene that builds it at once.
Preparation PrepareMap(std::string_view name);

/// A world by its name, such as "City". It is read on first use, and a faulty description throws DataError.
const MapInfo& MapNamed(std::string_view name);

/// The world from above, covering its `bounds`, with +z at the top and +x on the right. The template also lays
/// this picture out at ground level on Layer::MapOnly, so a map camera needs to see no other layer.
TexturePtr MapPicture(std::string_view name);

/// Sets the world's traffic going under a new root object. The map has to be there already.
Ref<Object> AddTraffic(std::string_view name);

}  // namespace content
