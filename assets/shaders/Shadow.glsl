// Depth as the sun sees it.
#include "Instances"

#ifdef VERTEX
void main() {
    vec3 world = vec4(position, 1.0) * WorldRows(Texel(InstanceTexel()).x);
    gl_Position = _ViewProjection * vec4(world, 1.0);
}
#endif

#ifdef FRAGMENT
void main() {}
#endif
