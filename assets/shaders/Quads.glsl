// Particles, lines and glows. Colours are premultiplied, so one with no alpha adds light.
#ifdef VERTEX
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 coordinates;
layout(location = 2) in vec4 color;
uniform mat4 _ViewProjection;
out vec2 uv;
out vec4 tint;

void main() {
    uv = coordinates;
    tint = color;
    gl_Position = _ViewProjection * vec4(position, 1.0);
}
#endif

#ifdef FRAGMENT
in vec2 uv;
in vec4 tint;
uniform sampler2D _Texture;
layout(location = 0) out vec4 result;

void main() {
    vec4 texel = texture(_Texture, uv);
    result = vec4(texel.rgb * texel.a, texel.a) * tint;
}
#endif
