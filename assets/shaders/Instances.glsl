// Places a model's vertex. Its instance's two texels and its matrices come from one table, so models that
// differ in mesh, pose and tint can share a draw.
#ifdef VERTEX
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in float copy;
layout(location = 3) in vec4 color;
layout(location = 4) in vec3 traits;  // joint, kind of surface, outline

uniform highp sampler2D _Instances;
// The first instance of an instanced draw, or -1 in a merged one, where each vertex names its own.
uniform int _FirstInstance;
uniform mat4 _ViewProjection;

vec4 Texel(int index) { return texelFetch(_Instances, ivec2(index & 1023, index >> 10), 0); }

int InstanceTexel() { return 2 * (_FirstInstance < 0 ? int(copy) : _FirstInstance + gl_InstanceID); }

// The rows of the world matrix. `matrices` is the first texel, negated for a model with a matrix to each joint.
mat3x4 WorldRows(float matrices) {
    int first = matrices < 0.0 ? int(-matrices) + 3 * int(traits.x) : int(matrices);
    return mat3x4(Texel(first), Texel(first + 1), Texel(first + 2));
}
#endif
