#pragma once

#include "platform/kits/road_graph.h"
#include "platform/scene/object.h"

namespace platform {

class MeshRenderer;

/// Shows the way from the player's vehicle to a numbered destination: arrows on the road, and a line for the map
/// cameras. It keeps up as the vehicle moves. Its object stands at the origin.
class RouteNavigator : public Component {
public:
    RoadGraph roads;
    std::vector<Vec3> destinations;

    /// An unknown number is logged, and changes nothing.
    void ShowRoute(int destination);
    void HideRoute();
    /// What is shown now, start first.
    const std::vector<Vec3>& Route() const { return route; }

private:
    void Awake() override;
    void Refresh();
    void Draw();

    int target = -1;
    std::vector<Vec3> route;
    Ref<MeshRenderer> arrows, mapLine;
};

}  // namespace platform
