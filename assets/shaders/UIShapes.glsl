// Plain colour and rounded boxes.
#include "UI"

#ifdef FRAGMENT

vec4 Paint(int ink, float pixel) {
    return vec4(ink == InkBox ? BoxCoverage(pixel) : 1.0);
}

#endif
