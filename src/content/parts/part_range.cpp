/*
 * Reads the price list once, at the first call of RangeOf, and keeps a range for each kind of
 * part. References to it stay valid from then on.
 */
#include "content/parts/part_range.h"

#include "platform/core/data_file.h"

namespace content {
namespace {

using platform::DataNode;

PartRange ReadRange(const DataNode& data, const PartInfo& part) {
    const platform::Vec3 look = data["look"].Vector3();
    PartRange range{data["title"].String(), {}, look.x, look.y, look.z, data["inside"].BoolOr(false)};
    range.rise = data["rise"].FloatOr(0);
    // The first price must be 0 and the later ones at least 1. The order in the file sets the ids.
    for (const DataNode& price : data["prices"].Items())
        range.variants.push_back({price.Key(), range.variants.empty() ? price.Int(0, 0) : price.Int(1)});
    // A part with zero groups may have any number of prices.
    if (part.groups && std::ssize(range.variants) != part.groups) data.Fail("needs one price for each group");
    return range;
}

PerPart<PartRange> ReadRanges() {
    const DataNode file = DataNode::Load("parts.toml");
    PerPart<PartRange> ranges;
    for (const PartInfo& part : kParts) ranges[part.type] = ReadRange(file[part.lockLiteral], part);
    return ranges;
}

}  // namespace

const PartRange& RangeOf(ItemType type) {
    static const PerPart<PartRange> ranges = ReadRanges();
    return ranges[type];
}

}  // namespace content
