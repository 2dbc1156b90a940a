#pragma once

namespace Quillbarn::Util {

// What a settings editor may be told about a field. They change nothing in the game.

template <class T>
struct MinimumOfEachAxis {
    T minX;
    T minY = 0;
    T minZ = 0;
    T minW = 0;
};

using MinVectorAttribute = MinimumOfEachAxis<float>;
using MinVectorIntAttribute = MinimumOfEachAxis<int>;

struct RangeVectorAttribute {
    float minX, maxX;
    float minY = 0, maxY = 0;
    float minZ = 0, maxZ = 0;
    float minW = 0, maxW = 0;
};

struct RangeVectorIntAttribute {
    int minX, maxX;
    int minY = 0, maxY = 0;
    int minZ = 0, maxZ = 0;
};

struct ReadOnlyAttribute {
    bool RuntimeOnly = false;
};

}  // namespace Quillbarn::Util
