// A bold rim around the highlighted models, blended over the picture.
#include "FullScreen"
#include "SceneInputs"

#ifdef FRAGMENT
uniform vec4 _Colors[15];
uniform float _Width;  // pixels

void main() {
    ivec2 pixel = ivec2(gl_FragCoord.xy);
    if (HighlightOf(SurfaceAt(pixel)) != 0) discard;

    // Whatever stands well in front of the model hides its rim too.
    float farthest = MetresAt(pixel) + 0.6;
    int found = 0;
    for (int tap = 0; tap < 16; ++tap) {
        float angle = float(tap) * (tap < 12 ? 0.5236 : 1.5708);
        ivec2 other = Inside(pixel + ivec2(round(vec2(cos(angle), sin(angle)) * _Width * (tap < 12 ? 1.0 : 0.5))));
        int highlight = HighlightOf(SurfaceAt(other));
        if (highlight != 0 && MetresAt(other) < farthest) found = highlight;
    }
    if (found == 0) discard;
    vec4 color = _Colors[found - 1];
    result = vec4(color.rgb, 1.0) * color.a;
}
#endif
