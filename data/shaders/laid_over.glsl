// Lays a smaller picture of the world over parts of the screen, premultiplied, such as smoke drawn at half the size.
VARYING vec2 vPlace;  // -1..1

#ifdef VERTEX
layout(location = 0) in vec3 aPosition;  // in the world's view, -1..1

void main() {
    vPlace = aPosition.xy;
    // Every view is drawn upside down, and the screen is not.
    gl_Position = vec4(aPosition.x, -aPosition.y, 1.0, 1.0);
}
#else
uniform sampler2D uTexture;
uniform float uLayers;  // side by side, each over the one to its left
out vec4 oColor;

void main() {
    vec2 place = vPlace * 0.5 + 0.5;
    // Within one layer, so that filtering takes nothing of the next.
    float inset = 0.5 * uLayers / float(textureSize(uTexture, 0).x);
    place.x = clamp(place.x, inset, 1.0 - inset) / uLayers;
    oColor = textureLod(uTexture, place, 0.0);
    for (float layer = 1.0; layer < uLayers; layer += 1.0) {
        vec4 over = textureLod(uTexture, place + vec2(layer / uLayers, 0.0), 0.0);
        oColor = over + (1.0 - over.a) * oColor;
    }
}
#endif
