// Stretches the world's picture over the screen, and blurs jagged edges along their own direction.
#include "whole_view.glsl"

#ifndef VERTEX
uniform sampler2D uTexture;
uniform vec2 uTexel;
out vec4 oColor;

vec3 At(vec2 place) { return textureLod(uTexture, place, 0.0).rgb; }
float Brightness(vec2 place, float x, float y) { return dot(At(place + vec2(x, y) * uTexel).rg, vec2(0.35, 0.65)); }

void main() {
    vec2 place = vPlace * vec2(0.5, -0.5) + 0.5;
#if SMOOTH_EDGES
    float falling = Brightness(place, 0.5, 0.5) - Brightness(place, -0.5, -0.5);
    float rising = Brightness(place, 0.5, -0.5) - Brightness(place, -0.5, 0.5);
    vec2 along = vec2(rising - falling, rising + falling);
    vec2 reach = clamp(along / (min(abs(along.x), abs(along.y)) + 0.06), -3.0, 3.0) * 0.4 * uTexel;
    oColor = vec4(0.5 * (At(place + reach) + At(place - reach)), 1.0);
#else
    oColor = vec4(At(place), 1.0);
#endif
}
#endif
