#pragma once

#include <random>

#include "platform/net/net_value.h"

/// A copy of `bytes` with one to four edits: a byte replaced, inserted or removed, or the end cut off.
inline platform::Bytes Mutated(platform::Bytes bytes, std::mt19937& random) {
    const auto below = [&](std::size_t bound) {
        return std::uniform_int_distribution<std::size_t>(0, bound - 1)(random);
    };
    const auto anyByte = [&] { return std::uint8_t(below(256)); };
    for (std::size_t edits = 1 + below(4); edits > 0 && !bytes.empty(); --edits) {
        const std::size_t at = below(bytes.size());
        switch (below(4)) {
            case 0:
                bytes[at] = anyByte();
                break;
            case 1:
                bytes.insert(bytes.begin() + std::ptrdiff_t(at), anyByte());
                break;
            case 2:
                bytes.erase(bytes.begin() + std::ptrdiff_t(at));
                break;
            default:
                bytes.resize(at);
                break;
        }
    }
    return bytes;
}
