/*
 * Measures how far each pixel lies from the edge of a picture's opaque shape, and paints a rim
 * from that. The alpha channel seeds two grids of squared distances, one for each side of the
 * edge. An envelope runs down the columns and then along the rows of both, and the difference of
 * their roots is the signed distance. The rim is made on a padded copy, so that it has pixels to
 * land on, and is blended in behind the picture.
 */
#include "engine/UI/Pictures/DistanceField.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

// Finite, because Crossing subtracts one height from another and infinity minus infinity is not a
// number. A grid without a seed keeps it, so a wholly transparent shape gives distances near
// 31623.
constexpr float Far = 1e9f;

/// Turns squared distances to the nearest seed within a pixel into those within a whole row or column, as the
/// lower envelope of one parabola for each pixel.
class Envelope {
public:
    explicit Envelope(std::size_t longest) : heights(longest), apexes(longest), starts(longest + 1) {}

    void Spread(float* line, std::size_t count, std::size_t stride) {
        // The line is overwritten below while the parabolas still need their old heights.
        for (std::size_t i = 0; i < count; ++i) heights[i] = line[i * stride];
        std::size_t last = 0;
        apexes[0] = 0;
        // No crossing is as low as this, so the first parabola is never popped and `last` cannot
        // drop below 0.
        starts[0] = -INFINITY;
        for (std::size_t i = 1; i < count; ++i) {
            while (Crossing(apexes[last], i) <= starts[last]) --last;
            starts[last + 1] = Crossing(apexes[last], i);
            apexes[++last] = i;
        }
        for (std::size_t i = 0, k = 0; i < count; ++i) {
            while (k < last && starts[k + 1] < static_cast<float>(i)) ++k;
            const float offset = static_cast<float>(i) - static_cast<float>(apexes[k]);
            line[i * stride] = heights[apexes[k]] + offset * offset;
        }
    }

private:
    float Crossing(std::size_t left, std::size_t right) const {
        // Where the two parabolas meet: heights 0 and 4 at pixels 0 and 2 give (4 / 2 + 2) / 2 =
        // 2.
        const auto gap = static_cast<float>(right - left);
        return ((heights[right] - heights[left]) / gap + static_cast<float>(right + left)) / 2.f;
    }

    std::vector<float> heights;
    std::vector<std::size_t> apexes;
    std::vector<float> starts;
};

void Spread(std::vector<float>& squares, std::size_t width, std::size_t height) {
    Envelope envelope(std::max(width, height));
    // Squared distances add up over the axes, so a pass over the columns and one over the rows
    // give the straight-line distance.
    for (std::size_t x = 0; x < width; ++x) envelope.Spread(&squares[x], height, width);
    for (std::size_t y = 0; y < height; ++y) envelope.Spread(&squares[y * width], width, 1);
}

}  // namespace

std::vector<float> SignedDistances(const Bitmap& shape) {
    std::vector<float> outside;
    std::vector<float> inside;
    for (const Pixel& pixel : shape.Pixels()) {
        // Partial coverage says where inside the pixel the edge runs.
        const float edge = 0.5f - static_cast<float>(pixel[3]) / 255.f;
        // An alpha of 51 is a coverage of 0.2, so the edge is 0.3 of a pixel away: 0.09 here and 0
        // in the inner grid.
        outside.push_back(pixel[3] == 0 ? Far : edge > 0.f ? edge * edge : 0.f);
        inside.push_back(pixel[3] == 255 ? Far : edge < 0.f ? edge * edge : 0.f);
    }
    if (outside.empty()) return outside;

    const glm::vec<2, std::size_t> size(shape.Size());
    Spread(outside, size.x, size.y);
    Spread(inside, size.x, size.y);
    for (std::size_t i = 0; i < outside.size(); ++i) outside[i] = std::sqrt(outside[i]) - std::sqrt(inside[i]);
    return outside;
}

Bitmap Padded(const Bitmap& bitmap, int margin) {
    Bitmap padded(bitmap.Size() + 2 * margin);
    padded.Paste(bitmap, glm::ivec2(margin));
    return padded;
}

Bitmap Rimmed(const Bitmap& picture, float width, Pixel rim) {
    Bitmap rimmed = Padded(picture, static_cast<int>(std::ceil(width)));
    const std::vector<float> distances = SignedDistances(rimmed);
    for (std::size_t i = 0; Pixel & pixel : rimmed.Pixels()) {
        const float front = static_cast<float>(pixel[3]) / 255.f;
        // The rim fades out over one pixel centred on `width`, and fills only what the picture
        // leaves uncovered.
        const float behind = std::clamp(width + 0.5f - distances[i++], 0.f, 1.f) * (1.f - front);
        // Where no rim shows, a visible pixel keeps its colour and a fully transparent one takes
        // the rim's.
        const float share = behind > 0.f ? behind / (front + behind) : 1.f - std::ceil(front);
        for (std::size_t channel = 0; channel < 3; ++channel) {
            pixel[channel] = static_cast<std::uint8_t>(std::lround(std::lerp(pixel[channel], rim[channel], share)));
        }
        pixel[3] = static_cast<std::uint8_t>(std::lround((front + behind) * 255.f));
    }
    return rimmed;
}

}  // namespace Engine
