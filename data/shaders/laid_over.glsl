// Lays a smaller picture of the same view over the viewport, premultiplied, such as smoke drawn at half the size.
#include "whole_view.glsl"

#ifndef VERTEX
uniform sampler2D uTexture;
out vec4 oColor;

void main() { oColor = textureLod(uTexture, vPlace * 0.5 + 0.5, 0.0); }
#endif
