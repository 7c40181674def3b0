// What is left of the view when the solid world has been drawn.
#include "view.glsl"
#include "whole_view.glsl"

#ifndef VERTEX
#include "heavens.glsl"

uniform mat3 uPlaceToSight;
out vec4 oColor;

void main() {
    vec3 direction = normalize(uPlaceToSight * vec3(vPlace, 1.0));
#if INDOOR
    oColor = vec4(mix(uHorizon.rgb, uZenith.rgb, ZenithShare(direction.y)), 1.0);
#else
    oColor = vec4(Heavens(direction), 1.0);
#endif
}
#endif
