#pragma once

class Yeni_Modifiye;

namespace content {

struct Body;

/// Fills a vehicle's part slots, all but the driver's clothes, and gives it its T_IcHoparlor and PartViews. Call it
/// while the body is still as it was built. A variant gets its mesh when it is first shown, and is drawn in the
/// body's `materials`.
void AddParts(const Body& body, Yeni_Modifiye& parts);

}  // namespace content
