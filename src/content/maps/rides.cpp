/*
 * Sets up the moving decks and the loose trailers of a world. `AddRides` walks the description's
 * two lists, passes each ride to `AddRide`, which picks a turntable or a shuttle, and numbers the
 * trailers for the network.
 */
#include "content/maps/rides.h"

#include "content/maps/decks.h"
#include "content/vehicles/trailer.h"
#include "platform/net/network_view.h"
#include "platform/scene/loading.h"

namespace content {
namespace {

/// The scene views of a world's trailers, in the order of its list; those below belong to the lobby, the chat and
/// the race.
constexpr int kFirstTrailerView = 101, kLastTrailerView = 999;

void AddRide(Object& root, const MapPlan& plan, const DataNode& ride) {
    const float speed = ride["speed"].Float(0.1f);
    // The turntable is tested first, so it wins when an entry names both.
    if (const DataNode centre = ride["turntable"])
        AddTurntable(root, plan.OnPavement(centre), ride["radius"].Float(2), speed);
    else if (const std::vector<DataNode> ends = ride["shuttle"].Items(); ends.size() == 2)
        AddShuttle(root, plan.OnPavement(ends[0]), plan.OnPavement(ends[1]), ride["size"].Vector2(), speed);
    else
        ride.Fail("needs a turntable's centre or a shuttle's two ends");
}

}  // namespace

void AddRides(Object& root, const MapPlan& plan) {
    for (const DataNode& ride : plan.file["rides"].Items()) AddRide(root, plan, ride);
    int viewId = kFirstTrailerView;
    for (const DataNode& trailer : plan.file["trailers"].Items()) {
        // Ids start at 101, so 899 trailers fit and the 900th would need 1000. An id follows from
        // the place in the list, so everyone in a room needs the same list in the same order.
        if (viewId > kLastTrailerView) trailer.Fail("is one trailer too many for the room to share");
        const Pose pose{plan.OnPavement(trailer["at"]), Euler(0, trailer["yaw"].FloatOr(0), 0)};
        The<Library>().Instantiate(kTrailerAddress, pose, &root)->Get<NetworkView>()->SetSceneViewId(viewId++);
    }
}

}  // namespace content
