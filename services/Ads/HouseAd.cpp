/*
 * Creates ads from templates by format and runs their life. OnCreate starts a routine for closing
 * on Escape and one for the timed video, each only if the template asks for it. The video's end
 * raises OnWatched and leaves the ad up; Close then ends the routines and raises OnClosed.
 */
#include "services/Ads/HouseAd.h"

#include <cmath>

#include "engine/Core/Text.h"
#include "engine/Core/Time.h"
#include "engine/Core/Waits.h"
#include "engine/Platform/Input.h"
#include "engine/Scene/Templates.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "engine/UI/UIRect.h"

namespace Services {

using namespace Engine;

ENGINE_COMPONENT(HouseAd)

const HouseAd& HouseAd::Load(AdFormat format) {
    return Templates::Load(Text::Format("HouseAds/House{0}", format)).RequireComponent<HouseAd>();
}

HouseAd& HouseAd::Create(AdFormat format) {
    HouseAd& ad = Instantiate(Load(format));
    if (format == AdFormat::Interstitial || format == AdFormat::Rewarded) Input::CaptureKeys(ad);
    return ad;
}

void HouseAd::OnCreate() {
    Object().SetKept(true);
    if (closesOnBack) StartRoutine(CloseOnBack());
    if (videoLength > 0) StartRoutine(Play());
}

void HouseAd::SetPosition(AdViewPosition position) {
    const int index = static_cast<int>(position);
    // Indices run three to a row, the first row at y = 1. Index 4 gives x = 1 / 2 = 0.5 and y = 0,
    // so the enum's order matters here.
    const Vec2 corner(index % 3 / 2.f, index < 3 ? 1 : 0);
    UIRect& rect = UIRect::Of(background->Object());
    // A view that spans the screen's width has no side to go to.
    const bool spans = rect.AnchorMin().x != rect.AnchorMax().x;
    rect.SetAnchors({spans ? 0 : corner.x, corner.y}, {spans ? 1 : corner.x, corner.y});
    rect.SetPivot(corner);
    rect.SetAnchoredPosition(Vec2(0));
}

void HouseAd::SetBackground(Color color) {
    background->SetColor(color);
}

void HouseAd::Close() {
    // Keeps OnClosed to one raise when Close is called again during destruction.
    if (Object().IsBeingDestroyed()) return;
    StopAllRoutines();
    Object().Destroy();
    OnClosed.Raise();
}

Routine HouseAd::CloseOnBack() {
    co_await Until([this] { return Input::KeyWentDown(Key::Escape, this); });
    Close();
}

Routine HouseAd::Play() {
    for (float played = 0; played < videoLength; played += Time::UnscaledDelta()) {
        progress->SetFillAmount(played / videoLength);
        // Rounded up: 4.2 seconds left show as 5.
        countdown->SetText(Text::Of(std::ceil(videoLength - played)));
        co_await NextFrame();
    }
    progress->SetFillAmount(1);
    onVideoEnd.Invoke();
    OnWatched.Raise();
}

}  // namespace Services
