// Shapes, glyphs and atlas pictures in one program, so that they can share a draw call.
#include "UI"

#ifdef FRAGMENT

const float GlyphReach = 0.25;  // em
const float EmPerGlyphAtlas = 2048.0 / 48.0;
const float PictureSharpening = -0.6;  // mipmap levels

uniform sampler2D picture;  // premultiplied
uniform sampler2D glyphs;

float GlyphCoverage(float pixel) {
    float outside = (0.5 - textureLod(glyphs, uv, 0.0).a) * 2.0 * GlyphReach;
    return min(Coverage(outside - style.y, pixel * EmPerGlyphAtlas), (GlyphReach - outside) * 100.0);
}

// A triangle has one ink, so the branches leave the derivatives whole.
vec4 Paint(int ink, float pixel) {
    if (ink == InkAtlas) return texture(picture, uv, PictureSharpening);
    if (ink == InkGlyph) return vec4(GlyphCoverage(pixel));
    return vec4(ink == InkBox ? BoxCoverage(pixel) : 1.0);
}

#endif
