// Unlit, blended triangles: the overlay, panels in the world, particles and trails.
VARYING vec4 vColor;  // premultiplied
#if TEXTURED
VARYING vec2 vUv;
#endif

#ifdef VERTEX
uniform mat4 uToClip;
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;

void main() {
    gl_Position = uToClip * vec4(aPosition, 1.0);
    vColor = aColor;
#if TEXTURED
    vUv = aUv;
#endif
}

#else
uniform sampler2D uTexture;
out vec4 oColor;

void main() {
    oColor = vColor;
#if TEXTURED
    vec4 texel = texture(uTexture, vUv);
#if !PREMULTIPLIED
    texel.rgb *= texel.a;
#endif
    oColor *= texel;
#endif
}
#endif
