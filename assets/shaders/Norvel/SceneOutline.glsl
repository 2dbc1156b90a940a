// Lines outside each shape, where the model changes or the depth jumps, and along its creases. A line is as
// opaque as its model is important. Thicknesses are pixels of a screen 720 wide; "near" and "far" depths are
// fractions of the camera's far clip distance.
#include "FullScreen"
#include "SceneInputs"

#ifdef FRAGMENT
uniform sampler2D _BlitTexture;
uniform float _DebugMode;
uniform vec4 _OutlineColor;
uniform float _OutlineThickness;
uniform float _EnableClosenessBoost, _ClosenessBoostThickness, _BoostNear, _BoostFar;
uniform float _EnableDistantFade, _FadeNear, _FadeFar;
uniform float _DepthCheckMoreSample, _NineTilesThreshold, _NineTileBottomFix;
uniform float _DepthThickness, _OutlineDepthMultiplier, _OutlineDepthBias, _DepthThreshold;
uniform float _EnableNormalOutline, _NormalCheckDirection, _NormalThickness;
uniform float _OutlineNormalMultiplier, _OutlineNormalBias, _NormalThreshold;

// How far behind a lesser neighbour a model may be and still line it: feet on the ground.
const float ContactMetres = 0.08;

ivec2 pixel;
float metres;
vec4 surface;

// 1 up to `near`, falling to 0 at `far`.
float Nearness(float distance, float near, float far) {
    return clamp((far - distance / _Picture.w) / max(far - near, 1e-4), 0.0, 1.0);
}

// The least difference for which (difference * multiplier) ^ bias reaches the threshold.
float LeastEdge(float multiplier, float bias, float threshold) {
    return pow(max(threshold, 1e-4), 1.0 / max(bias, 1e-3)) / max(multiplier, 1e-6);
}

float Fade(float distance) { return _EnableDistantFade > 0.5 ? Nearness(distance, _FadeNear, _FadeFar) : 1.0; }

// The line that a neighbour casts on this pixel. `slope` is how much nearer a flat surface would bring it.
float LineFrom(vec4 other, float otherMetres, float slope, float leastJump) {
    float jump = metres - otherMetres;
    float importance = ImportanceOf(other);
    bool inFront = jump > (importance > ImportanceOf(surface) ? -ContactMetres : 0.0);
    bool edge = other.z != surface.z ? inFront : jump - max(slope, 0.0) > leastJump;
    return edge ? importance * Fade(otherMetres) : 0.0;
}

// The lines from the two neighbours on either side.
vec2 LinesAcross(ivec2 offset, float leastJump) {
    ivec2 a = Inside(pixel + offset), b = Inside(pixel - offset);
    float metresA = MetresAt(a), metresB = MetresAt(b);
    return vec2(LineFrom(SurfaceAt(a), metresA, metresB - metres, leastJump),
                LineFrom(SurfaceAt(b), metresB, metresA - metres, leastJump));
}

float Largest(vec4 values) { return max(max(values.x, values.y), max(values.z, values.w)); }

float DepthLine(float thickness) {
    float leastJump = LeastEdge(_OutlineDepthMultiplier, _OutlineDepthBias, _DepthThreshold);
    int reach = max(int(thickness + 0.5), 1);
    vec4 straight = vec4(LinesAcross(ivec2(reach, 0), leastJump), LinesAcross(ivec2(0, reach), leastJump));
    float line = Largest(straight);

#ifndef NO_DIAGONALS
    // The diagonals are left out at the picture's foot, where the lower ones would fall outside it.
    if (_DepthCheckMoreSample > 0.5 && uv.y >= _NineTileBottomFix) {
        int corner = max(int(thickness * 0.707 + 0.5), 1);
        vec4 diagonal = vec4(LinesAcross(ivec2(corner), leastJump), LinesAcross(ivec2(corner, -corner), leastJump));
        // A pixel that few of the eight reach lies at the line's rim, and fades.
        float share = dot(sign(straight) + sign(diagonal), vec4(0.25));
        line = max(line, Largest(diagonal)) * min(share / max(_NineTilesThreshold, 1e-3), 1.0);
    }
#endif
    return line * clamp(thickness, 0.0, 1.0);
}

// From 0 for the same normal to 1 for the opposite one.
float Bend(ivec2 offset) {
    vec4 other = SurfaceAt(Inside(pixel + offset));
    if (other.z != surface.z) return 0.0;
    vec3 a = NormalOf(surface), b = NormalOf(other);
    return _NormalCheckDirection > 0.5 ? acos(clamp(dot(a, b), -1.0, 1.0)) / 3.1416 : 0.5 * distance(a, b);
}

float NormalLine(float thickness) {
    int reach = max(int(thickness + 0.5), 1);
    float bend = max(Bend(ivec2(reach, 0)), Bend(ivec2(0, reach)));
    float least = LeastEdge(_OutlineNormalMultiplier, _OutlineNormalBias, _NormalThreshold);
    return step(least, bend) * ImportanceOf(surface) * Fade(metres) * clamp(thickness, 0.0, 1.0);
}

void main() {
    pixel = ivec2(gl_FragCoord.xy);
    metres = MetresAt(pixel);
    surface = SurfaceAt(pixel);

    float thickness = _OutlineThickness;
    if (_EnableClosenessBoost > 0.5) thickness += _ClosenessBoostThickness * Nearness(metres, _BoostNear, _BoostFar);
    thickness *= _Picture.z;

    int debug = int(_DebugMode + 0.5);
    float line = debug == 2 ? 0.0 : DepthLine(thickness * _DepthThickness);
#ifndef NO_NORMALS
    if (_EnableNormalOutline > 0.5 && debug != 1) line = max(line, NormalLine(thickness * _NormalThickness));
#endif

    vec4 picture = debug == 0 ? texelFetch(_BlitTexture, pixel, 0) : vec4(1.0);
    result = mix(picture, vec4(_OutlineColor.rgb, 1.0), line * _OutlineColor.a);
}
#endif
