// Darkens creases by how high the nearby surfaces rise above each pixel's horizon. Multiplied into the picture.
#include "FullScreen"
#include "SceneInputs"

#ifdef FRAGMENT
uniform float _Radius;  // metres
uniform float _Intensity;
uniform vec4 _Color;
uniform vec2 _PixelSpan;  // A pixel is x + y * distance metres wide.

const int Directions = 6;

void main() {
    ivec2 pixel = ivec2(gl_FragCoord.xy);
    float metres = MetresAt(pixel);
    vec3 n = NormalOf(SurfaceAt(pixel));
    float span = _PixelSpan.x + _PixelSpan.y * metres;
    vec2 fromCentre = gl_FragCoord.xy - 0.5 * _Picture.xy;
    // The four pixels of a square look different ways, and smoothing the picture merges their answers.
    float phase = float((pixel.x & 1) + 2 * (pixel.y & 1)) / 4.0;

    float occlusion = 0.0;
    for (int direction = 0; direction < Directions; ++direction) {
        float angle = (float(direction) + phase) * 6.2832 / float(Directions);
        float horizon = 0.0;
        for (float reach = 0.25; reach < 1.0; reach += 0.45) {
            vec2 offset = round(vec2(cos(angle), sin(angle)) * reach * _Radius / span);
            float rise = MetresAt(Inside(pixel + ivec2(offset))) - metres;
            vec3 to = vec3(offset * span + (fromCentre + offset) * _PixelSpan.y * rise, rise);
            float away = max(length(to), 1e-4);
            horizon = max(horizon, (dot(n, to) / away - 0.2) * (1.0 - smoothstep(_Radius, 2.0 * _Radius, away)));
        }
        occlusion += horizon / float(Directions);
    }
    result = vec4(mix(vec3(1.0), _Color.rgb, min(occlusion * _Intensity, 1.0)), 1.0);
}
#endif
