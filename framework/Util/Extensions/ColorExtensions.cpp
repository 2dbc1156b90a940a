/*
 * Changes single channels of a graphic's colour and converts float colours to bytes.
 */
#include "framework/Util/Extensions/ColorExtensions.h"

namespace Quillbarn::Util::ColorExtensions {

using namespace Engine;

namespace {

// The member pointer picks the channel. The colour is copied, changed and set again as a whole, so
// the other three channels keep their values.
void SetChannel(Graphic* graphic, float Color::* channel, float value) {
    if (!graphic) return;
    Color color = graphic->Color();
    color.*channel = value;
    graphic->SetColor(color);
}

}  // namespace

Color32 Color32::From(Color color) {
    // Rounds before ToChannel cuts the fraction: 0.5 becomes 127.5 and then 128, where cutting
    // alone would give 127.
    const auto toByte = [](float channel) { return static_cast<float>(RoundToInt(Engine::Clamp01(channel) * 255)); };
    return PerChannel<Color32>(toByte, true, 0, color);
}

void SetRed(Graphic* graphic, float value) {
    SetChannel(graphic, &Color::r, value);
}

void SetGreen(Graphic* graphic, float value) {
    SetChannel(graphic, &Color::g, value);
}

void SetBlue(Graphic* graphic, float value) {
    SetChannel(graphic, &Color::b, value);
}

void SetAlpha(Graphic* graphic, float value) {
    SetChannel(graphic, &Color::a, value);
}

}  // namespace Quillbarn::Util::ColorExtensions
