// What the three UI programs share. Each defines Paint, which gives a premultiplied colour. Colours stay in sRGB.

#ifdef VERTEX

layout(location = 0) in vec3 inPosition;
layout(location = 1) in vec2 inUv;
layout(location = 2) in vec4 inColor;
layout(location = 3) in vec4 inShape;
layout(location = 4) in vec3 inStyle;
layout(location = 5) in vec2 inFinish;
layout(location = 6) in vec4 inMargins;

uniform mat4 viewProjection;

out vec2 uv;
out vec4 color;
out vec4 margins;
flat out vec4 shape;
flat out vec3 style;
flat out vec2 finish;

void main() {
    uv = inUv;
    color = inColor;
    margins = inMargins;
    shape = inShape;
    style = inStyle;
    finish = inFinish;
    gl_Position = viewProjection * vec4(inPosition, 1.0);
}

#endif
#ifdef FRAGMENT

const int InkAtlas = 1;
const int InkGlyph = 2;
const int InkBox = 3;

uniform bool masking;

in vec2 uv;
in vec4 color;
in vec4 margins;
flat in vec4 shape;
flat in vec3 style;
flat in vec2 finish;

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

// `pixel` is the side of a screen pixel in units of uv.
vec4 Paint(int ink, float pixel);

void main() {
    vec2 across = dFdx(uv);
    vec2 up = dFdy(uv);
    vec4 paint = Paint(int(style.x + 0.5), max(sqrt((dot(across, across) + dot(up, up)) * 0.5), 1e-6));
    if (masking && paint.a < 0.5) discard;

    float margin = min(min(margins.x, margins.y), min(margins.z, margins.w));
    paint *= color.a * clamp(margin + 0.5, 0.0, 1.0);
    vec3 light = paint.rgb * color.rgb;
    vec3 grey = vec3(dot(light, vec3(0.3, 0.55, 0.15)));
    fragment = vec4(mix(light, grey, finish.x), paint.a * (1.0 - finish.y));
}

#endif
