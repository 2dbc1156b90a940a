/*
 * Writes a square picture from a camera to a PNG file. SaveScene checks folder, name and camera in
 * turn, then TakePicture renders if needed and reads the pixels, which are encoded and written.
 * Standard exceptions from that last stage end as a log line, so the caller gets no sign of
 * success or failure.
 */
#include "framework/Util/Capture/ScreenShotUtil.h"

#include "engine/Core/Files.h"
#include "engine/Core/Log.h"
#include "framework/Util/Capture/TextureExtension.h"
#include "framework/Util/Capture/TextureScaleUtil.h"

namespace Quillbarn::Util::ScreenShotUtil {

using namespace Engine;

namespace {

constexpr int SmoothedBelow = 1024;

Bitmap TakePicture(Camera& camera, int size) {
    std::shared_ptr<RenderTarget> target = camera.Target();
    // Only a camera without a target is drawn, into a temporary one that Capture detaches again.
    // Otherwise the picture is what the camera's own target holds at this moment.
    if (!target) {
        target = std::make_shared<RenderTarget>(glm::ivec2(size));
        TextureExtension::Capture(target, &camera);
    }
    Texture picture(target->Read({0, 0}, glm::ivec2(size)));
    // The size stays the same, but bilinear sampling moves by slightly less than a pixel per step
    // and so mixes neighbours: at 512, column 256 reads from 255.5.
    if (size < SmoothedBelow) TextureScaleUtil::ChangeScale(&picture, size, size);
    return std::move(picture.Pixels());
}

}  // namespace

void SaveScene(std::string folder, std::string fileName, Camera* camera, int outputSize) {
    const std::string tag = "[ScreenShotUtil.SaveScene] ";
    if (folder.empty()) return Log::Error(tag + "폴더 경로가 정상적이지 않습니다.");
    if (!Files::MakeFolder(folder)) return;
    if (folder.ends_with('/')) folder.pop_back();
    if (fileName.empty()) return Log::Error(tag + "파일 이름이 지정되지 않았습니다.");
    // The length is given because the set itself holds a null character, at which a plain literal
    // would end.
    if (fileName.find_first_of(std::string_view("/\\\0", 3)) != fileName.npos)
        return Log::Error(tag + "the file name is a path: " + fileName);
    if (fileName.find(".png") == fileName.npos) fileName += ".png";
    if (!camera) return Log::Error(tag + "카메라가 지정되지 않았습니다.");

    const std::string path = folder + "/" + fileName;
    try {
        // Thrown rather than logged here, so that the catch below reports it like the other
        // failures.
        if (outputSize < 1) throw std::invalid_argument("the size must be at least 1");
        Files::WriteOrThrow(path, TakePicture(*camera, outputSize).EncodePng());
    } catch (const std::exception& error) {
        return Log::Error(tag + error.what());
    }
    Log::Info("<color=#00ff55>화면 저장을 완료했습니다.</color>\n" + path);
}

}  // namespace Quillbarn::Util::ScreenShotUtil
