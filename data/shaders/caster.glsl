// A mesh's depth as the sun sees it.
#if CUTOUT
VARYING vec2 vUv;
#endif

#ifdef VERTEX
uniform mat4 uWorldToMap;
uniform vec4 uTiling;
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 4) in mat4x3 aModel;

void main() {
    gl_Position = uWorldToMap * vec4(aModel * vec4(aPosition, 1.0), 1.0);
#if CUTOUT
    vUv = aUv * uTiling.xy + uTiling.zw;
#endif
}

#else
uniform sampler2D uTexture;

void main() {
#if CUTOUT
    if (texture(uTexture, vUv).a < 0.5) discard;
#endif
}
#endif
