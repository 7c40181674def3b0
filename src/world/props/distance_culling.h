#pragma once

#include "platform/prelude.h"

/// Once a second, shows the objects within reach of the camera and hides the others.
class ObjeMesafe : public Component {
public:
    Ref<Object> cameraTransform;
    std::vector<Ref<Object>> objects;
    float maxDistance = 0;  ///< metres; an object just this far away is still shown

private:
    void Start() override;
    void Cull();
};
