// Every mesh. The switches are the `Feature`s of gl/programs.h. Whatever can be is worked out per vertex.
#include "view.glsl"

uniform vec4 uColor;     // linear
uniform vec4 uEmission;  // linear; mipmap bias in w
uniform vec4 uFinish;    // metallic, smoothness, clear coat, glassiness
uniform vec4 uTiling;    // scale in xy, offset in zw
uniform float uCover;    // 0 for an additive surface

// A software rasteriser stores every varying of every triangle that it sets up, so there are as few as can be: what a
// fragment can work out from the others, it does.
#if GLOSSY || LIGHTS
#define PER_PIXEL 1
VARYING vec3 vNormal;
VARYING vec3 vFromEye;
VARYING vec3 vAlbedo;
#else
#define PER_PIXEL 0
VARYING vec3 vSunlit;
VARYING vec3 vAmbient;
VARYING float vZenithShare;
#endif
#if TEXTURED || EMISSION_MAP
VARYING vec2 vUv;
#endif
#if BLENDED || CUTOUT
VARYING float vAlpha;
#endif
#if SHADOWED
VARYING vec3 vSunSpace;
#endif

vec3 Ambient(vec3 normal) {
    return mix(uAmbientEquator.rgb, normal.y > 0.0 ? uAmbientSky.rgb : uAmbientGround.rgb, abs(normal.y));
}

// The sky's share in the haze before what lies there, which near the eye leans to the horizon's.
float HazeZenithShare(vec3 fromEye) { return ZenithShare(fromEye.y * inversesqrt(dot(fromEye, fromEye) + 1e4)); }

#ifdef VERTEX
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec3 aNormal;
layout(location = 4) in mat4x3 aModel;

vec3 WorldNormal(vec3 fromEye) {
    vec3 squaredScale = vec3(dot(aModel[0], aModel[0]), dot(aModel[1], aModel[1]), dot(aModel[2], aModel[2]));
    vec3 normal = normalize(mat3(aModel) * (aNormal / squaredScale));
#if TWO_SIDED
    if (dot(normal, fromEye) > 0.0) normal = -normal;
#endif
    return normal;
}

void main() {
    vec3 world = aModel * vec4(aPosition, 1.0);
    vec3 fromEye = world - uEye.xyz;
    vec3 normal = WorldNormal(fromEye);
    vec3 albedo = Linear(aColor.rgb) * uColor.rgb;
    gl_Position = uWorldToClip * vec4(world, 1.0);
#if PER_PIXEL
    vNormal = normal;
    vFromEye = fromEye;
    vAlbedo = albedo;
#else
    vZenithShare = HazeZenithShare(fromEye);
#if UNLIT
    vAmbient = albedo;
#else
    vAmbient = albedo * Ambient(normal);
    vSunlit = albedo * uSunLight.rgb * max(dot(normal, uToSun.xyz), 0.0);
#endif
#endif
#if TEXTURED || EMISSION_MAP
    vUv = aUv * uTiling.xy + uTiling.zw;
#endif
#if BLENDED || CUTOUT
    vAlpha = aColor.a * uColor.a;
#endif
#if SHADOWED
    vSunSpace = (uWorldToSun * vec4(world + normal * 0.02, 1.0)).xyz;
#endif
}

#else
// Ahead of the eye, as the vertex's gl_Position.w.
float ViewDepth() { return 1.0 / gl_FragCoord.w; }

// A fragment lit per pixel works out its haze from where it lies.
float HazeZenithShare() {
#if PER_PIXEL
    return HazeZenithShare(vFromEye);
#else
    return vZenithShare;
#endif
}

#include "lighting.glsl"

uniform sampler2D uTexture;
uniform sampler2D uEmissionMap;
out vec4 oColor;

void main() {
    vec4 texel = vec4(1.0);
#if TEXTURED
    texel = texture(uTexture, vUv, uEmission.w);
    texel.rgb = Linear(texel.rgb);
#endif
    float alpha = 1.0;
#if CUTOUT
    if (vAlpha * texel.a < 0.5) discard;
#elif BLENDED
    alpha = clamp(vAlpha * texel.a, 0.0, 1.0);
#endif

    vec3 emission = uEmission.rgb;
#if EMISSION_MAP
    emission *= Linear(texture(uEmissionMap, vUv).rgb);
#endif
#if UNLIT
    vec3 color = sqrt(clamp(vAmbient * texel.rgb + emission, 0.0, 1.0));
#elif PER_PIXEL
    vec3 color = Displayed(Shade(vAlbedo * texel.rgb, alpha) + emission);
#if BLENDED
    // Glass that glows, such as a lit lamp's cover, outshines what is behind it.
    alpha = max(alpha, uFinish.w * min(max(emission.r, max(emission.g, emission.b)), 0.85));
#endif
#else
    vec3 color = Displayed((vAmbient + vSunlit * Sunshine()) * texel.rgb + emission);
#endif

    float fog = clamp(ViewDepth() * uFog.x + uFog.y, 0.0, 1.0);
    fog *= 0.35 + 0.65 * fog;
    vec3 haze = mix(uHorizon.rgb, uZenith.rgb, HazeZenithShare());
#if BLENDED
    oColor = vec4(mix(color, haze * uCover, fog), uCover) * alpha;
#else
    oColor = vec4(mix(color, haze, fog), 1.0);
#endif
}
#endif
