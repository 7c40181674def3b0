// The open sky in a direction, as displayed.
uniform sampler2D uTexture;  // cloud density in red, and in green how much cloud lies over it

vec3 Heavens(vec3 direction) {
    vec3 color = mix(uHorizon.rgb, uZenith.rgb, ZenithShare(direction.y));
    float fromSun = 1.0 - dot(direction, uToSun.xyz);
    color += uSunLight.rgb * (0.002 / (fromSun + 0.006) + clamp(4.0 - fromSun * 9000.0, 0.0, 1.0));

    vec2 cloud = textureLod(uTexture, direction.xz * (0.17 / (abs(direction.y) + 0.22)), 0.0).rg;
    float thickness = cloud.r + uCloud.w * 0.6 - 0.79;
    float cover = smoothstep(0.0, 0.11, thickness) * clamp(direction.y * 9.0 - 0.12, 0.0, 0.95);
    vec3 shaded = mix(uCloud.rgb, 0.55 * uHorizon.rgb + 0.35 * uZenith.rgb, clamp(thickness * 3.0, 0.0, 0.9) * cloud.g);
    return mix(color, shaded, cover);
}
