// Blurs along sharp edges, never across them, for a picture that was not drawn larger than it is shown.
#include "FullScreen"

#ifdef FRAGMENT
uniform sampler2D _BlitTexture;
uniform vec2 _Texel;

vec4 At(vec2 offset) { return textureLod(_BlitTexture, uv + offset * _Texel, 0.0); }

float Brightness(vec2 offset) { return dot(At(offset).rgb, vec3(0.3, 0.55, 0.15)); }

void main() {
    float upLeft = Brightness(vec2(-0.5, 0.5)), upRight = Brightness(vec2(0.5, 0.5));
    float downLeft = Brightness(vec2(-0.5, -0.5)), downRight = Brightness(vec2(0.5, -0.5));
    vec2 slope = vec2(upRight + downRight - upLeft - downLeft, upLeft + upRight - downLeft - downRight);
    float contrast = length(slope);
    vec2 along = vec2(-slope.y, slope.x) / max(contrast, 1e-4) * smoothstep(0.02, 0.12, contrast);
    result = (At(along * 0.9) + At(vec2(0.0)) + At(along * -0.9)) / 3.0;
}
#endif
