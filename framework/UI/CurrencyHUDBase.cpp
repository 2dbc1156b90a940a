/*
 * Keeps displayed numbers in step with a currency, counting gains up over time and settling losses
 * at once. A change reaches RefreshAll, which passes it to the enabled counters of one subclass,
 * newest first, and lets the first of them animate. Refresh books a gain as a pending entry and
 * starts Obtain, which flies the icons, counts the entry up and then folds it into _value. The
 * number shown is _value plus what the entries have counted so far; the target is _value plus
 * their full amounts.
 */
#include "framework/UI/CurrencyHUDBase.h"

#include <algorithm>
#include <map>

#include "engine/Core/Global.h"
#include "engine/Core/Text.h"
#include "engine/Core/Waits.h"
#include "engine/Platform/Screen.h"
#include "engine/Render/Camera.h"
#include "framework/Util/Waits/CoroutineUtil.h"

namespace Quillbarn::UI {

using namespace Engine;

namespace {

// A floor for the count: with a single icon the first and last landings coincide, which would
// leave no time.
constexpr float ShortestCount = 0.25f;  // seconds
constexpr int BIG_INTEGER_CALC_FACTOR = 10000;

template <class Value>
struct HUDInfos {
    std::int64_t LastRefreshFrame = -1;
    Value lastValue = 0;
    std::vector<Ref<CurrencyCounter<Value>>> List;  ///< In the order in which they were enabled.
};

template <class Value>
HUDInfos<Value>& GroupOf(std::type_index key) {
    return Global<std::map<std::type_index, HUDInfos<Value>>>()[key];
}

// Machine integers wrap, so that a difference too large for its type still adds up to the right value.

template <std::integral Integer>
Integer Plus(Integer a, Integer b) {
    // For int, 2000000000 less -2000000000 wraps to -294967296, and adding that to -2000000000
    // wraps back to 2000000000.
    return static_cast<Integer>(static_cast<std::uint64_t>(a) + static_cast<std::uint64_t>(b));
}

template <std::integral Integer>
Integer Minus(Integer a, Integer b) {
    return static_cast<Integer>(static_cast<std::uint64_t>(a) - static_cast<std::uint64_t>(b));
}

float ShareOf(std::integral auto amount, float ratio) {
    return static_cast<float>(amount) * ratio;
}

template <std::integral Integer>
Integer RoundedSum(Integer settled, float counted) {
    const long double sum = std::nearbyint(static_cast<long double>(settled) + counted);
    constexpr Integer Most = std::numeric_limits<Integer>::max();
    // A gain of 2147483647 becomes 2147483648 as a float, so the sum can pass the largest int, and
    // such a cast is undefined.
    return sum >= static_cast<long double>(Most) ? Most : static_cast<Integer>(sum);
}

int ToCount(float share) {
    return RoundToInt(share);
}

std::string Digits(std::integral auto value) {
    return Text::Of(value);
}

BigInteger Plus(const BigInteger& a, const BigInteger& b) {
    return a + b;
}

BigInteger Minus(const BigInteger& a, const BigInteger& b) {
    return a - b;
}

BigInteger ShareOf(const BigInteger& amount, float ratio) {
    // Multiplies before dividing, so that small amounts are not cut to 0 first: 50 * 8000 / 10000
    // is 40.
    return amount * TruncateToLong(ratio * BIG_INTEGER_CALC_FACTOR) / BIG_INTEGER_CALC_FACTOR;
}

BigInteger RoundedSum(const BigInteger& settled, const BigInteger& counted) {
    return settled + counted;
}

int ToCount(const BigInteger& share) {
    return TruncateToInt(share.ToDouble());
}

std::string Digits(const BigInteger& value) {
    return value.ToString();
}

}  // namespace

template <class Value>
CurrencyCounter<Value>* CurrencyCounter<Value>::GetFocusedHUD(std::type_index key) {
    const auto& counters = GroupOf<Value>(key).List;
    return counters.empty() ? nullptr : counters.back().Get();
}

template <class Value>
void CurrencyCounter<Value>::RefreshAll(std::type_index key, const Value& value, bool force) {
    HUDInfos<Value>& group = GroupOf<Value>(key);
    if (!force && group.LastRefreshFrame == Time::FrameCount() && group.lastValue == value) return;
    group.LastRefreshFrame = Time::FrameCount();
    group.lastValue = value;
    bool useSkipAnim = false;
    // Walks a copy, because a subclass's hook may enable or disable counters and so change the
    // list.
    for (const Ref<CurrencyCounter>& counter : std::vector(group.List.rbegin(), group.List.rend())) {
        if (counter) counter->Refresh(value, std::exchange(useSkipAnim, true));
    }
}

template <class Value>
void CurrencyCounter<Value>::Refresh(const Value& value, bool useSkipAnim) {
    if (useSkipAnim) {
        // Routines, icons and entries go together: an entry left without its routine would stay in
        // the target and never settle.
        StopAllRoutines();
        if (_fx) _fx->HideAllParticle();
        _obtainInfos.clear();
    }
    // Measured against the target, so that gains may overlap: with 100 settled and 50 pending, a
    // new value of 180 adds an entry of 30.
    const Value target = Calc_TargetValue();
    const Value delta = Minus(value, target);
    // The test on delta catches a difference that wrapped to a negative number; such a jump is
    // settled at once.
    if (!useSkipAnim && value > target && delta > Value(0) && Object().IsActiveInScene()) {
        StartRoutine(Obtain(_obtainInfos.emplace_back(std::make_shared<ObtainInfo>(ObtainInfo{0, delta}))));
    } else {
        // Pending gains go on counting after a loss: with 100 settled and 50 pending, a drop to
        // 120 makes _value 70, and the gain brings it back to 120.
        _value = Plus(_value, delta);
        ApplyValue_ForUI();
    }
}

template <class Value>
void CurrencyCounter<Value>::SetFxCountInfo(int min, int max, float countPerValue) {
    _minFxMaxCountPerObtain = min;
    _maxFxMaxCountPerObtain = max;
    _fxCountPerValue = countPerValue;
}

template <class Value>
void CurrencyCounter<Value>::SetIcon(const Asset<Sprite>& icon) {
    if (_icon) _icon->SetSprite(icon);
}

template <class Value>
void CurrencyCounter<Value>::SetFxInfo(const Asset<Sprite>& icon, Vec2 size) {
    _fxIcon = icon;
    _fxSize = size;
}

template <class Value>
void CurrencyCounter<Value>::SetAbsorbPoint_FromUI(Vec3 worldPosition) {
    if (_fx) _fx->SetAbsorbPoint_FromUI(worldPosition);
}

template <class Value>
void CurrencyCounter<Value>::SetSpreadPoint_FromUI(Vec3 worldPosition) {
    if (_fx) _fx->SetSpreadPoint_FromUI(worldPosition);
}

template <class Value>
void CurrencyCounter<Value>::SetSpreadPoint_FromWorld(Vec3 worldPos, const Camera& worldCamera,
                                                      const UIRect& uiCanvasRect) {
    // The offset from the middle of the screen as a share of its size: x 1440 of 1920 gives 0.25,
    // a quarter of the canvas's width to the right.
    const Vec2 fromMiddle =
        Vec2(worldCamera.WorldToScreenPoint(worldPos)) / Vec2(Screen::Width(), Screen::Height()) - 0.5f;
    const Engine::Object& canvas = uiCanvasRect.Object();
    SetSpreadPoint_FromUI(canvas.Position() + Vec3(fromMiddle * uiCanvasRect.Size() * canvas.LocalScale().x, 0));
}

template <class Value>
void CurrencyCounter<Value>::PlayIconAnim() {
    if (_iconAnim) _iconAnim->Play("Pulse");
}

template <class Value>
std::string CurrencyCounter<Value>::ValueToString(const Value& value) const {
    return Digits(value);
}

template <class Value>
void CurrencyCounter<Value>::OnCreate() {
    if (_fx) {
        _fx->Init();
        _fx->OnAbsorbParticle().Subscribe(this, &CurrencyCounter::OnAbsorbParticle);
    }
    _Awake();
}

template <class Value>
void CurrencyCounter<Value>::OnEnable() {
    GroupOf<Value>(typeid(*this)).List.push_back(this);
    RegistEvent([this](const Value& value) { RefreshAll_CurrentType(value); });
    Refresh(true);
    _OnEnable();
}

template <class Value>
void CurrencyCounter<Value>::OnDisable() {
    _OnDisable();
    std::erase(GroupOf<Value>(typeid(*this)).List, this);
    UnregistEvent();
}

template <class Value>
void CurrencyCounter<Value>::OnDestroy() {
    _OnDestroy();
}

template <class Value>
Value CurrencyCounter<Value>::Calc_CurrentValue() const {
    if (_obtainInfos.empty()) return _value;
    decltype(ObtainInfo::Current) counted = 0;
    // Added up before rounding, so that the fractions of several float gains are not lost: 0.4 and
    // 0.4 show as 1.
    for (const auto& gain : _obtainInfos) counted += gain->Current;
    return RoundedSum(_value, counted);
}

template <class Value>
Value CurrencyCounter<Value>::Calc_TargetValue() const {
    Value target = _value;
    for (const auto& gain : _obtainInfos) target = Plus(target, gain->Target);
    return target;
}

template <class Value>
void CurrencyCounter<Value>::ApplyValue_ForUI() {
    // _value can fall below zero while a gain is pending: with 0 settled and 50 pending, a drop to
    // 20 makes it -30.
    const Value shown = std::max(Calc_CurrentValue(), Value(0));
    if (_valueTMP) _valueTMP->SetText(ValueToString(shown));
    _ApplyValue_ForUI(shown);
}

// Counts from the first icon's landing to the last one's.
template <class Value>
Routine CurrencyCounter<Value>::Obtain(std::shared_ptr<ObtainInfo> gain) {
    float duration = ShortestCount;
    if (_useAbsorbFx && _fx) {
        // Shared, because the play may outlive this routine.
        const auto flights = std::make_shared<std::pair<float, float>>();
        co_await PlayFx(gain->Target, [flights](float first, float last) { *flights = {first, last}; });
        // Flights of 0.3 and 0.7 seconds give a wait of 0.3 and a count of 0.4. If the play ended
        // without its callback, both are still 0 and the count starts without that wait.
        co_await Quillbarn::Util::CoroutineUtil::WaitForSeconds(flights->first);
        duration = std::max(duration, flights->second - flights->first);
    }
    for (float elapsed = 0; elapsed < duration;) {
        co_await NextFrame();
        elapsed += Time::Delta();
        gain->Current = ShareOf(gain->Target, Clamp01(elapsed / duration));
        ApplyValue_ForUI();
        // With no effector there are no arrivals, so each counted frame stands in for one; the
        // intervals keep the pulses apart.
        if (_useAbsorbFx && !_fx) OnAbsorbParticle();
    }
    // A subclass's hook may have dropped the gain in this very step.
    if (std::erase(_obtainInfos, gain) > 0) _value = Plus(_value, gain->Target);
    ApplyValue_ForUI();
}

template <class Value>
RoutineHandle CurrencyCounter<Value>::PlayFx(const Value& gain, CurrencyEffector::OnPlayAbsorb onPlayAbsorb) {
    const int wanted = ToCount(ShareOf(gain, _fxCountPerValue));
    // With the default settings a gain of 10 wants 8 icons, and one of 100 wants 80 but gets 30.
    // The lower limit is tested first, so it wins if it exceeds the upper one.
    const int count =
        wanted < _minFxMaxCountPerObtain ? _minFxMaxCountPerObtain : std::min(wanted, _maxFxMaxCountPerObtain);
    if (_fxIcon || !_icon) return _fx->Play(_fxIcon, _fxSize, count, std::move(onPlayAbsorb));
    return _fx->Play(_icon->Sprite(), _icon->Rectangle().Size(), count, std::move(onPlayAbsorb));
}

template <class Value>
void CurrencyCounter<Value>::OnAbsorbParticle() {
    const double now = Time::Now();
    if (now - _lastAnimAt > Interval_Anim()) {
        PlayIconAnim();
        _lastAnimAt = now;
    }
    if (now - _lastHapticAt > Interval_Haptic()) {
        PlayHaptic();
        _lastHapticAt = now;
    }
    _OnAbsorbParticle();
}

// The member definitions live in this file, so another value type needs its own line here to link.
template class CurrencyCounter<int>;
template class CurrencyCounter<std::int64_t>;
template class CurrencyCounter<BigInteger>;

}  // namespace Quillbarn::UI
