#pragma once

namespace platform {

/// What the current context's device can do.
struct Abilities {
    bool software = false;  ///< the processor draws, so every texture tap and triangle is dear
    float maxAnisotropy = 1;
    int samples = 0;  ///< for multisampling; 0 where an edge filter is used instead

    static Abilities OfContext();
};

}  // namespace platform
