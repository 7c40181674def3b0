// What all that one camera draws has in common. `ViewBlock` in gl/view.h has the same layout.
layout(std140) uniform View {
    mat4 uWorldToClip;
    mat4 uWorldToSun;    // x and y in metres across the sunlight, z as in the shadow map
    vec4 uCascades[4];   // from those metres into the shadow atlas: scale in xy, offset in zw
    vec4 uCascadeEnds;   // distance ahead of the eye
    vec4 uShadow;        // a texel's size in xy; strength as z * distance + w
    vec4 uEye;
    vec4 uFog;           // amount as x * distance + y
    vec4 uToSun;
    vec4 uSunLight;      // linear, like the ambient light; the greatest shadow strength in w
    vec4 uAmbientSky;
    vec4 uAmbientEquator;
    vec4 uAmbientGround;
    vec4 uZenith;        // as displayed, like the colours below; reflection intensity in w
    vec4 uHorizon;
    vec4 uGround;
    vec4 uCloud;         // cover in w
};

// Colours are stored as the square root of the light, which is close to sRGB and far cheaper.
vec3 Linear(vec3 displayed) { return displayed * displayed; }

// Tone mapping: true in the shade, and rolling off to white at twice full light.
vec3 Displayed(vec3 light) {
    light = clamp(light, 0.0, 2.0);
    return sqrt(light - 0.25 * light * light);
}

// The share of the zenith's colour in the sky at that sine of elevation.
float ZenithShare(float height) {
    height = max(height, 0.0);
    return 1.2 * height / (height + 0.2);
}
