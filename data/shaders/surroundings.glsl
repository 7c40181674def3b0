// Paints what glossy surfaces mirror: the whole sphere in one disc, with the zenith in the middle, at half brightness.
#include "view.glsl"
#include "whole_view.glsl"

#ifndef VERTEX
#include "heavens.glsl"

out vec4 oColor;

float Within(float value, float reach, float edge) { return 1.0 - smoothstep(reach - edge, reach + edge, abs(value)); }
float Scatter(float seed) { return fract(sin(seed * 12.9898) * 43758.5453); }

// Rows of strip lights on the ceiling, and a band of bright panels along the walls.
vec3 Workshop(vec3 direction, float bearing) {
    vec3 color = mix(uHorizon.rgb, uZenith.rgb, ZenithShare(direction.y));
    vec2 ceiling = direction.xz / max(direction.y, 0.01);
    float strips = Within(fract(ceiling.x / 1.1) - 0.5, 0.1, 0.025) * Within(ceiling.x, 2.2, 0.1) * Within(ceiling.y, 2.6, 0.2);
    float panels = Within(direction.y - 0.2, 0.07, 0.02) * Within(fract(bearing * 5.0) - 0.5, 0.33, 0.03);
    return mix(color, uCloud.rgb * 2.0, max(strips, 0.7 * panels));
}

// A dark skyline under a bright sky: the line that draws a body's shape.
vec3 Outdoors(vec3 direction, float bearing) {
    float roofs = 0.025 + 0.05 * Scatter(floor(bearing * 46.0)) * (1.0 + sin(bearing * 18.85));
    vec3 town = mix(uGround.rgb * 0.8, uHorizon.rgb, 0.08 + 0.22 * Scatter(floor(bearing * 46.0) + 0.5));
    // Paler than the sky itself, whose full blue turns red paint purple.
    vec3 sky = Heavens(direction);
    return mix(town, mix(sky, sky.ggg, 0.35) * 1.4, smoothstep(-0.008, 0.008, direction.y - roofs));
}

void main() {
    float squared = min(dot(vPlace, vPlace), 1.0);
    vec3 direction = vec3(2.0 * vPlace * sqrt(1.0 - squared), 1.0 - 2.0 * squared).xzy;
    float bearing = atan(vPlace.x, vPlace.y) / 6.2832;
#if INDOOR
    vec3 above = Workshop(direction, bearing);
#else
    vec3 above = Outdoors(direction, bearing);
#endif
    vec3 below = uGround.rgb * (0.75 + 0.45 * smoothstep(0.0, 0.5, -direction.y));
    oColor = vec4(0.5 * mix(below, above, smoothstep(-0.02, 0.01, direction.y)), 1.0);
}
#endif
