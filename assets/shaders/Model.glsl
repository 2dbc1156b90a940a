// Matte surfaces under sun, sky and lamps, lit in linear light.
// Keywords: SHADOWS, FINE (softer shadows), LAMPS, WATER.
#include "Instances"

#ifdef VERTEX
out vec3 worldPosition;
out vec3 worldNormal;
out vec4 albedo;
out float beltPosition;
flat out vec3 marks;  // kind of surface, the model's number, outline and highlight

void main() {
    int instance = InstanceTexel();
    vec4 entry = Texel(instance);  // matrices, number + 256 * highlight, flow, outline
    mat3x4 rows = WorldRows(entry.x);
    worldPosition = vec4(position, 1.0) * rows;
    gl_Position = _ViewProjection * vec4(worldPosition, 1.0);

    // The cofactors keep normals upright on a squashed model.
    mat3 cofactors = mat3(cross(rows[1].xyz, rows[2].xyz), cross(rows[2].xyz, rows[0].xyz), cross(rows[0].xyz, rows[1].xyz));
    worldNormal = normalize(normal * cofactors) * sign(dot(rows[0].xyz, cofactors[0]));

    vec4 tinted = color * Texel(instance + 1);
    albedo = vec4(pow(tinted.rgb, vec3(2.2)), tinted.a);
    beltPosition = position.z - entry.z;
    float importance = round(min(traits.z * entry.w / 17.0, 15.0));
    marks = vec3(traits.y, vec2(mod(entry.y, 256.0), importance * 16.0 + floor(entry.y / 256.0)) / 255.0);
}
#endif

#ifdef FRAGMENT
in vec3 worldPosition;
in vec3 worldNormal;
in vec4 albedo;
in float beltPosition;
flat in vec3 marks;

layout(location = 0) out vec4 result;
layout(location = 1) out vec4 surface;

uniform mat4 _View;
uniform float _Time;
uniform vec3 _ToSun;
uniform vec3 _SunColor;
uniform vec3 _SkyColor;
uniform vec3 _GroundColor;

uniform highp sampler2DShadow _ShadowMap;
uniform mat4 _WorldToShadow;
uniform vec2 _ShadowBlur;

// Lamp light seen from above, and the corner and inverse size of the ground that it covers.
uniform sampler2D _LampMap;
uniform vec4 _LampArea;

const float Unlit = 1.0, Water = 2.0, Belt = 3.0;
const float ShadowNormalOffset = 0.035;

float TwoTaps(vec3 at, vec2 arm) {
    vec3 offset = vec3(arm * _ShadowBlur, 0.0);
    return 0.5 * (textureLod(_ShadowMap, at + offset, 0.0) + textureLod(_ShadowMap, at - offset, 0.0));
}

float Sunlight(vec3 n) {
    vec3 at = (_WorldToShadow * vec4(worldPosition + n * ShadowNormalOffset, 1.0)).xyz;
    if (any(greaterThan(abs(at - 0.5), vec3(0.5)))) return 1.0;
#ifdef FINE
    return (TwoTaps(at, vec2(0.8, 0.35)) + TwoTaps(at, vec2(-0.35, 0.8)) + TwoTaps(at, vec2(0.16, 0.38)) +
            TwoTaps(at, vec2(-0.38, 0.16))) / 4.0;
#else
    return TwoTaps(at, vec2(0.25));
#endif
}

// Broad swells of light, and short glints that drift, grow and shrink, one to a cell.
vec3 Rippled(vec3 base) {
    vec2 p = worldPosition.xz;
    float swell = sin(p.x * 1.3 + sin(p.y * 1.7 + _Time * 0.7) + _Time * 0.5) * sin(p.y * 2.1 - _Time * 0.8);
    vec2 grid = vec2(p.x - _Time * 0.18, p.y) / vec2(1.5, 0.9);
    grid.x += floor(grid.y) * 0.37;
    float chance = fract(sin(dot(floor(grid), vec2(12.9, 78.2))) * 437.5);
    vec2 local = (fract(grid) - vec2(0.5, 0.25 + 0.5 * chance)) * vec2(1.5, 0.9);
    float life = sin(_Time * 0.9 + chance * 40.0);
    local.y += 0.02 * sin(local.x * 14.0 + _Time * 2.0);
    float away = length(vec2(max(abs(local.x) - 0.26 * life, 0.0), local.y));
    float glint = (1.0 - smoothstep(0.018, 0.036, away)) * smoothstep(0.1, 0.5, life);
    return mix(base * (1.0 + 0.07 * swell), vec3(0.9, 1.0, 0.97), 0.7 * glint);
}

vec3 Striped(vec3 base) { return base * mix(0.6, 1.15, smoothstep(0.1, 0.16, abs(fract(beltPosition * 4.0) - 0.5))); }

void main() {
    vec3 n = normalize(worldNormal);
    vec3 base = albedo.rgb;
#ifdef WATER
    if (marks.x == Water) base = Rippled(base);
#endif
    if (marks.x == Belt) base = Striped(base);

    float sunlit = 1.0;
#ifdef SHADOWS
    sunlit = Sunlight(n);
#endif
    vec3 light = mix(_GroundColor, _SkyColor, n.y * 0.5 + 0.5) + _SunColor * max(dot(n, _ToSun), 0.0) * sunlit;
#ifdef LAMPS
    light += textureLod(_LampMap, (worldPosition.xz - _LampArea.xy) * _LampArea.zw, 0.0).rgb;
#endif
    if (marks.x == Unlit) light = vec3(1.0);

    result = vec4(pow(min(base * light, 1.0), vec3(1.0 / 2.2)), 1.0) * albedo.a;
    surface = vec4((mat3(_View) * n).xy * 0.5 + 0.5, marks.yz);
}
#endif
