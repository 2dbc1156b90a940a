// One texture with straight alpha.
#include "UI"

#ifdef FRAGMENT

uniform sampler2D picture;

vec4 Paint(int ink, float pixel) {
    vec4 paint = texture(picture, uv, -0.5);
    return vec4(paint.rgb * paint.a, paint.a);
}

#endif
