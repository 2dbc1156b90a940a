// What the opaque pass leaves beside its colours, for the passes that follow it.
#ifdef FRAGMENT
uniform highp sampler2D _CameraDepthTexture;
// xy: the normal in camera space. z: a number that differs from model to model.
// w: the outline's opacity in the high four bits, and the highlight's number in the low four.
uniform sampler2D _CameraNormalsTexture;
// Metres ahead = (x * depth + y) / (z * depth + w), for either kind of projection.
uniform vec4 _DepthToMetres;
// xy: the picture's size in pixels. z: its pixels to one of a screen 720 wide. w: the far clip distance.
uniform vec4 _Picture;

ivec2 Inside(ivec2 pixel) { return clamp(pixel, ivec2(0), ivec2(_Picture.xy) - 1); }

float MetresAt(ivec2 pixel) {
    float depth = texelFetch(_CameraDepthTexture, pixel, 0).r;
    return (_DepthToMetres.x * depth + _DepthToMetres.y) / (_DepthToMetres.z * depth + _DepthToMetres.w);
}

vec4 SurfaceAt(ivec2 pixel) { return texelFetch(_CameraNormalsTexture, pixel, 0); }

vec3 NormalOf(vec4 surface) {
    vec2 xy = surface.xy * 2.0 - 1.0;
    return vec3(xy, -sqrt(max(0.0, 1.0 - dot(xy, xy))));
}

float ImportanceOf(vec4 surface) { return float(int(surface.w * 255.0 + 0.5) >> 4) / 15.0; }

int HighlightOf(vec4 surface) { return int(surface.w * 255.0 + 0.5) & 15; }
#endif
