// A line around whatever stands before its surroundings in a picture of a single mesh, blended over it. The line is as
// opaque as the part that it surrounds is important.
#include "FullScreen"
#include "SceneInputs"

#ifdef FRAGMENT
uniform vec4 _Color;
uniform float _Width;  // pixels

const float JumpMetres = 0.09;

void main() {
    ivec2 pixel = ivec2(gl_FragCoord.xy);
    float metres = MetresAt(pixel);
    float own = ImportanceOf(SurfaceAt(pixel));

    float line = 0.0;
    for (int tap = 0; tap < 8; ++tap) {
        float angle = float(tap) * 0.7854;
        ivec2 offset = ivec2(round(vec2(cos(angle), sin(angle)) * _Width));
        ivec2 other = Inside(pixel + offset);
        float importance = ImportanceOf(SurfaceAt(other));
        float jump = metres - MetresAt(other);
        // A surface that merely slopes comes as much nearer on one side as it falls away on the other.
        float slope = clamp(MetresAt(Inside(pixel - offset)) - metres, 0.0, 1.0);
        bool standsOnThis = importance > own && jump > -JumpMetres;
        if (standsOnThis || jump - slope > JumpMetres) line = max(line, importance);
    }
    result = vec4(_Color.rgb, 1.0) * _Color.a * line;
}
#endif
