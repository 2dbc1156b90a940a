/*
 * Resizes bitmaps by bilinear or nearest sampling, with the rows split among threads. ChangeScale
 * checks the texture and the size, lets Scaled build a new bitmap, and then puts that in place of
 * the old pixels. Scaled gives each worker a separate range of target rows, and ScaleRows computes
 * every pixel from the source alone. Workers therefore share no written pixel and need no lock.
 */
#include "framework/Util/Capture/TextureScaleUtil.h"

#include <algorithm>
#include <future>

#include "engine/Core/Color.h"
#include "engine/Core/Log.h"
#include "engine/Core/Math.h"
#include "engine/Core/Text.h"
#include "engine/Platform/Device.h"

namespace Quillbarn::Util::TextureScaleUtil {

using namespace Engine;

namespace {

/// A range of target rows, `End` not included.
struct ThreadData {
    int Start;
    int End;
};

/// Where a target row or column falls in the source: between two of its own.
struct Sample {
    int first;
    int second;
    float share;
};

Sample SampleAt(int index, int sourceSize, int targetSize, bool useBilinear) {
    // The product is 64 bits wide, as index times size can exceed an int. From 4 to 8 pixels,
    // index 7 gives 7 * 3 = 21 with bilinear sampling, so source 2 and 3 with a share of 5/8;
    // without it, 28 / 8 = 3.
    const std::int64_t place = std::int64_t{index} * (useBilinear ? sourceSize - 1 : sourceSize);
    const auto first = static_cast<int>(place / targetSize);
    if (!useBilinear) return {first, first, 0};
    // The min matters for a source one pixel wide or high, where both neighbours have to be pixel
    // 0.
    return {first, std::min(first + 1, sourceSize - 1),
            static_cast<float>(place % targetSize) / static_cast<float>(targetSize)};
}

// Blends the two neighbours within one source row, with channels scaled to 0 to 1. ScaleRows calls
// it for the upper and the lower row and blends the two results by the vertical share.
Vec4 BlendInRow(const Bitmap& source, Sample x, int y) {
    const auto channels = [](const Pixel& pixel) { return Vec4(pixel[0], pixel[1], pixel[2], pixel[3]) / 255.f; };
    return LerpUnclamped(channels(source.At(x.first, y)), channels(source.At(x.second, y)), x.share);
}

void ScaleRows(const Bitmap& source, Bitmap& target, bool useBilinear, ThreadData rows) {
    for (int row = rows.Start; row < rows.End; ++row) {
        const Sample y = SampleAt(row, source.Height(), target.Height(), useBilinear);
        for (int column = 0; column < target.Width(); ++column) {
            const Sample x = SampleAt(column, source.Width(), target.Width(), useBilinear);
            const Vec4 color = LerpUnclamped(BlendInRow(source, x, y.first), BlendInRow(source, x, y.second), y.share);
            target.At(column, row) = {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
        }
    }
}

}  // namespace

void ChangeScale(Texture* texture, int width, int height, bool useBilinear) {
    if (!texture || !texture->IsReadable() || texture->Pixels().Pixels().empty()) {
        return Log::Error("[TextureScaleUtil.ChangeScale] 텍스쳐가 정상적이지 않습니다.");
    }
    if (width <= 0 || height <= 0) {
        return Log::Error(Text::Format("[TextureScaleUtil.ChangeScale] {0} 가 정상적이지 않습니다.",
                                       width <= 0 ? "width" : "height"));
    }
    // The new bitmap is complete before the assignment, since the old pixels are its source.
    texture->Pixels() = Scaled(texture->Pixels(), {width, height}, useBilinear, Device::ProcessorCount());
    texture->Apply();
}

Bitmap Scaled(const Bitmap& source, glm::ivec2 size, bool useBilinear, int threads) {
    // Declared before the workers, so that it outlives them if an exception unwinds the function.
    Bitmap target(size);
    // No more slices than rows, so that each gets at least one, and one slice even when `threads`
    // is 0 or less.
    const int slices = std::max(std::min(threads, size.y), 1);
    const int rows = size.y / slices;
    // Each future joins its worker when it is destroyed, so a failure here or there leaves none running.
    std::vector<std::future<void>> workers;
    for (int i = 0; i + 1 < slices; ++i) {
        // The slice number is captured by value, because the loop changes it while workers run.
        workers.push_back(std::async(std::launch::async,
                                     [&, i] { ScaleRows(source, target, useBilinear, {i * rows, (i + 1) * rows}); }));
    }
    // The caller takes the last slice with the remainder: 10 rows in 4 slices give the workers 2
    // each and the caller rows 6 to 9.
    ScaleRows(source, target, useBilinear, {(slices - 1) * rows, size.y});
    if (workers.empty()) return target;

    Log::Info("Scaleing Process Begin.");
    // get waits for the worker and throws again here whatever it threw.
    for (std::future<void>& worker : workers) worker.get();
    Log::Info("Scaleing Process End.");
    return target;
}

}  // namespace Quillbarn::Util::TextureScaleUtil
