// The edge filter of present.glsl for a picture of the screen's own size, from four texels in place of twenty-four.
// Pixels are shaded in quads of 2x2. Each fetches the texels on its own side of the quad and has the rest from the
// other three, through derivatives. That needs them exact for every pixel, as they are on a software rasteriser.
#include "whole_view.glsl"

#ifndef VERTEX
uniform sampler2D uTexture;
uniform vec2 uTexel;
out vec4 oColor;

vec2 outward;  // from the middle of the quad to this pixel: 1 or -1 on each axis

vec3 At(vec2 pixel) {
    vec2 texel = clamp(vec2(pixel.x, 1.0 / uTexel.y - pixel.y), vec2(0.5), 1.0 / uTexel - 0.5);
    return texelFetch(uTexture, ivec2(texel), 0).rgb;
}

// What the quad's other pixel in this row, or in this column, has for the value.
vec3 FromRow(vec3 value) { return value - outward.x * dFdx(value); }
vec3 FromColumn(vec3 value) { return value - outward.y * dFdy(value); }

float Brightness(vec3 sumOfFour) { return dot(sumOfFour.rg, vec2(0.35, 0.65) / 4.0); }

void main() {
    vec2 pixel = gl_FragCoord.xy;
    vec2 odd = vec2(ivec2(pixel) & 1);
    outward = (2.0 * odd - 1.0) * vec2(dFdx(odd.x), dFdy(odd.y));

    // The neighbours are named as if outward were north-east.
    vec3 here = At(pixel), northEast = At(pixel + outward);
    vec3 east = At(pixel + vec2(outward.x, 0.0)), north = At(pixel + vec2(0.0, outward.y));
    vec3 west = FromRow(here), south = FromColumn(here);
    vec3 northWest = FromRow(north), southEast = FromColumn(east), southWest = FromColumn(west);

    float rising = Brightness(north + east + northEast - south - west - southWest);
    float falling = Brightness(south + east + southEast - north - west - northWest);
    vec2 along = vec2(falling - rising, falling + rising);
    vec2 reach = min(0.4 * abs(along) / (min(abs(along.x), abs(along.y)) + 0.06), 1.0);
    vec3 diagonal = along.x * along.y > 0.0 ? northEast + southWest : northWest + southEast;
    oColor = vec4(0.5 * mix(mix(2.0 * here, east + west, reach.x), mix(north + south, diagonal, reach.x), reach.y), 1.0);
}
#endif
