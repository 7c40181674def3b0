#pragma once

namespace platform::simulation {

class Body;
class Space;

/// After a step: if a continuous body has flown deep into something or through it, takes it back to where it just
/// touches. It keeps its velocity, so the next step sees the full force of the hit.
void StopAtObstacles(Body& body, Space& space);

}  // namespace platform::simulation
