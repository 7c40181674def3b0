// The light on a fragment of surface.glsl.

#if SHADOWED
uniform highp sampler2DShadow uShadowMap;

float ShadowTap(vec2 place, vec2 texels) {
    return textureLod(uShadowMap, vec3(place + texels * uShadow.xy, vSunSpace.z), 0.0);
}

float Sunshine() {
    float depth = ViewDepth();
    vec4 cascade = depth < uCascadeEnds.y ? (depth < uCascadeEnds.x ? uCascades[0] : uCascades[1])
                                          : (depth < uCascadeEnds.z ? uCascades[2] : uCascades[3]);
    vec2 place = vSunSpace.xy * cascade.xy + cascade.zw;
#if SOFTWARE
    // The fewest taps that soften an edge whichever way it runs.
    float lit = (ShadowTap(place, vec2(0.2, 0.72)) + ShadowTap(place, vec2(0.53, -0.53)) + ShadowTap(place, vec2(-0.72, -0.2))) / 3.0;
#else
    float lit = 0.0;
    for (int y = -1; y <= 1; ++y)
        for (int x = -1; x <= 1; ++x) lit += ShadowTap(place, vec2(x, y)) / 9.0;
#endif
    return mix(1.0, lit, clamp(depth * uShadow.z + uShadow.w, 0.0, uSunLight.w));
}
#else
float Sunshine() { return 1.0; }
#endif

#if PER_PIXEL
// The highlight of a light that lies at that cosine from the mirror direction.
float Highlight(float cosine, float spread) {
    float off = (0.5 - 0.5 * cosine) * (1.0 - spread) + spread;
    return 0.25 * spread / (off * off);
}

#if LIGHTS
uniform int uLightCount;
uniform vec4 uLights[24];  // three a light: place and 1 / range^2; colour and cone offset; axis times cone scale

void AddLamps(vec3 normal, vec3 mirrored, float spread, inout vec3 diffuse, inout vec3 highlight) {
    for (int i = 0; i < uLightCount * 3; i += 3) {
        vec3 toLight = uLights[i].xyz - vFromEye;
        float squared = dot(toLight, toLight) + 1e-4;
        toLight *= inversesqrt(squared);
        float reach = max(1.0 - squared * uLights[i].w, 0.0);
        float cone = clamp(uLights[i + 1].w - dot(toLight, uLights[i + 2].xyz), 0.0, 1.0);
        // Wrapped a little, so that headlamps show on the road that they only graze.
        vec3 light = uLights[i + 1].rgb * (reach * reach * cone * cone * max(dot(normal, toLight) * 0.8 + 0.2, 0.0));
        diffuse += light;
#if GLOSSY
        highlight += light * Highlight(dot(mirrored, toLight), spread);
#endif
    }
}
#endif

#if GLOSSY
uniform sampler2D uSurroundings;

vec3 SharpReflection(vec3 direction) {
    vec2 place = direction.xz * inversesqrt(8.0 * direction.y + 8.001) + 0.5;
    return Linear(textureLod(uSurroundings, place, 0.0).rgb) * (4.0 * uZenith.w);
}

vec3 BlurredReflection(vec3 direction) {
    return mix(uAmbientGround.rgb, 1.9 * uAmbientEquator.rgb, clamp(direction.y * 1.1 + 0.55, 0.0, 1.0)) * uZenith.w;
}
#endif

// Glass grows more opaque where it mirrors, so `alpha` may rise.
vec3 Shade(vec3 albedo, inout float alpha) {
    vec3 normal = normalize(vNormal);
    vec3 sight = normalize(vFromEye);
    float facing = -dot(normal, sight);
    vec3 mirrored = sight + 2.0 * facing * normal;
    float metallic = uFinish.x, smoothness = uFinish.y;
    float spread = (1.0 - smoothness) * (1.0 - smoothness);
    spread = spread * spread + 0.002;

    vec3 sun = uSunLight.rgb * (max(dot(normal, uToSun.xyz), 0.0) * Sunshine());
    float sunCosine = dot(mirrored, uToSun.xyz);
    vec3 diffuse = Ambient(normal) + sun;
    vec3 highlight = sun * Highlight(sunCosine, spread);
#if LIGHTS
    AddLamps(normal, mirrored, spread, diffuse, highlight);
#endif
#if GLOSSY
    float grazing = 1.0 - min(abs(facing), 1.0);
    grazing *= grazing;
    grazing *= grazing;
    vec3 sharp = SharpReflection(mirrored);
    vec3 reflected = mix(BlurredReflection(mirrored), sharp, smoothness * smoothness) + highlight;
    vec3 reflectance = mix(mix(vec3(0.035), albedo * 0.85, metallic), vec3(0.6), grazing * smoothness * smoothness);
    vec3 base = albedo * diffuse * (1.0 - 0.8 * metallic) + reflected * reflectance * (1.0 - uFinish.z * (1.0 - metallic));

    float coat = uFinish.z * (0.055 + 0.5 * grazing);
    vec3 lacquer = (sharp + sun * Highlight(sunCosine, 0.0012)) * coat;
#if BLENDED
    // Of glass, only the body is thinned by alpha.
    float body = mix(1.0, alpha, uFinish.w);
    float cover = body + (1.0 - body) * min(coat * 2.0, 1.0);
    alpha = mix(alpha, cover, uFinish.w);
    return (base * body * (1.0 - coat) + lacquer) / max(cover, 1e-3);
#else
    return base * (1.0 - coat) + lacquer;
#endif
#else
    return albedo * diffuse;
#endif
}
#endif
