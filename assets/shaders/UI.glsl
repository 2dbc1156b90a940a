// Every kind of UI triangle in one program, so that they can share a draw call. Colours stay in sRGB.

#ifdef VERTEX

layout(location = 0) in vec3 inPosition;
layout(location = 1) in vec2 inUv;
layout(location = 2) in vec4 inColor;
layout(location = 3) in vec4 inShape;
layout(location = 4) in vec4 inStyle;
layout(location = 5) in vec4 inMargins;

uniform mat4 viewProjection;

out vec2 uv;
out vec4 color;
out vec4 margins;
flat out vec4 shape;
flat out vec4 style;

void main() {
    uv = inUv;
    color = inColor;
    margins = inMargins;
    shape = inShape;
    style = inStyle;
    gl_Position = viewProjection * vec4(inPosition, 1.0);
}

#endif
#ifdef FRAGMENT

const int InkPicture = 0;
const int InkAtlas = 1;
const int InkGlyph = 2;
const int InkBox = 3;

const float GlyphReach = 0.25;                // em
const float EmPerGlyphAtlas = 2048.0 / 48.0;
const float PictureSharpening = -0.6;         // mipmap levels

uniform sampler2D pictures;  // premultiplied
uniform sampler2D glyphs;
uniform sampler2D loose;
uniform bool masking;

in vec2 uv;
in vec4 color;
in vec4 margins;
flat in vec4 shape;
flat in vec4 style;

out vec4 fragment;

// How much of a pixel lies inside an edge that is `outside` away and blurred over `width`.
float Coverage(float outside, float width) {
    return clamp(0.5 - outside / width, 0.0, 1.0);
}

float BoxCoverage(float pixel) {
    float radius = uv.y > 0.0 ? shape.z : shape.w;
    vec2 corner = abs(uv) - shape.xy + radius;
    float outside = length(max(corner, 0.0)) + min(max(corner.x, corner.y), 0.0) - radius;
    float stroke = style.z;
    if (stroke > 0.0) outside = abs(outside + stroke * 0.5) - stroke * 0.5;
    return Coverage(outside, pixel + style.y);
}

float GlyphCoverage(float pixel) {
    float outside = (0.5 - textureLod(glyphs, uv, 0.0).a) * 2.0 * GlyphReach;
    return min(Coverage(outside - style.y, pixel * EmPerGlyphAtlas), (GlyphReach - outside) * 100.0);
}

void main() {
    vec2 across = dFdx(uv);
    vec2 up = dFdy(uv);
    float pixel = max(sqrt((dot(across, across) + dot(up, up)) * 0.5), 1e-6);

    int ink = int(style.x + 0.5);
    vec4 paint = vec4(1.0);
    if (ink == InkBox) {
        paint *= BoxCoverage(pixel);
    } else if (ink == InkGlyph) {
        paint *= GlyphCoverage(pixel);
    } else if (ink == InkAtlas) {
        paint = textureLod(pictures, uv, clamp(log2(pixel * 2048.0) + PictureSharpening, 0.0, 3.0));
    } else if (ink == InkPicture) {
        paint = textureGrad(loose, uv, across, up);
        paint.rgb *= paint.a;
    }
    if (masking && paint.a < 0.5) discard;

    float margin = min(min(margins.x, margins.y), min(margins.z, margins.w));
    paint *= color.a * clamp(margin + 0.5, 0.0, 1.0);
    fragment = vec4(paint.rgb * color.rgb, paint.a * (1.0 - style.w));
}

#endif
