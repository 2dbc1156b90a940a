#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/Animation/Animator.h"
#include "engine/UI/Label.h"
#include "framework/UI/CurrencyEffector.h"
#include "framework/Util/BigInteger.h"

namespace Engine {
class Camera;
}

namespace Quillbarn::UI {

/// A number that follows a currency: a gain counts up while icons fly in, and a loss jumps. A subclass names the
/// currency. The enabled counters of one subclass are a group, of which only the one enabled last animates.
template <class Value>
class CurrencyCounter : public Engine::Component {
public:
    using Callback = std::function<void(const Value&)>;

    /// The counter of that subclass that animates, or null.
    static CurrencyCounter* GetFocusedHUD(std::type_index key);
    /// Every counter of a group hears the same change, so a repeat within one frame is dropped unless forced.
    static void RefreshAll(std::type_index key, const Value& value, bool force);

    void Refresh(bool useSkipAnim) { Refresh(GetCurrencyValue_FromUserData(), useSkipAnim); }
    void Refresh(const Value& value, bool useSkipAnim);

    bool UseAbsorbFx() const { return _useAbsorbFx; }
    void SetUseAbsorbFx(bool value) { _useAbsorbFx = value; }
    int MinFxMaxCountPerObtain() const { return _minFxMaxCountPerObtain; }
    int MaxFxMaxCountPerObtain() const { return _maxFxMaxCountPerObtain; }
    float FxCountPerValue() const { return _fxCountPerValue; }
    void SetFxCountInfo(int min, int max, float countPerValue);

    void SetIcon(const Engine::Asset<Engine::Sprite>& icon);
    /// What flies, in place of the counter's own icon.
    void SetFxInfo(const Engine::Asset<Engine::Sprite>& icon, Engine::Vec2 size);
    void ClearFxInfo() { SetFxInfo(nullptr, Engine::Vec2(0)); }

    void SetAbsorbPoint_FromUI(Engine::Vec3 worldPosition);
    void SetSpreadPoint_FromUI(Engine::Vec3 worldPosition);
    /// Makes the icons start over a point of the scene.
    void SetSpreadPoint_FromWorld(Engine::Vec3 worldPos, const Engine::Camera& worldCamera,
                                  const Engine::UIRect& uiCanvasRect);

protected:
    void RefreshAll_CurrentType(const Value& value) { RefreshAll(typeid(*this), value, false); }

    /// The least seconds between two pulses of the icon, and between two buzzes.
    virtual float Interval_Anim() const { return 0.1f; }
    virtual float Interval_Haptic() const { return 0.1f; }
    // NOLINTBEGIN(bugprone-reserved-identifier): the studio's names for these hooks
    virtual void _Awake() {}
    virtual void _OnDestroy() = 0;
    virtual void _OnEnable() {}
    virtual void _OnDisable() {}
    virtual void _Start() = 0;
    virtual void _OnAbsorbParticle() = 0;
    virtual void _ApplyValue_ForUI(const Value& value) = 0;
    // NOLINTEND(bugprone-reserved-identifier)
    virtual void PlayIconAnim();
    virtual void PlayHaptic() = 0;
    /// Subscribes to the currency's change event, with this counter as the owner; the other undoes that.
    virtual void RegistEvent(Callback callback) = 0;
    virtual void UnregistEvent() = 0;
    virtual Value GetCurrencyValue_FromUserData() = 0;
    virtual std::string ValueToString(const Value& value) const;

private:
    /// A gain that is still being counted.
    struct ObtainInfo {
        std::conditional_t<std::is_integral_v<Value>, float, Value> Current;
        Value Target;
    };

    void OnCreate() final;
    void OnEnable() final;
    void OnFirstFrame() final { _Start(); }
    void OnDisable() final;
    void OnDestroy() final;

    Value Calc_CurrentValue() const;
    Value Calc_TargetValue() const;
    void ApplyValue_ForUI();
    Engine::Routine Obtain(std::shared_ptr<ObtainInfo> gain);
    Engine::RoutineHandle PlayFx(const Value& gain, CurrencyEffector::OnPlayAbsorb onPlayAbsorb);
    void OnAbsorbParticle();

    bool _useAbsorbFx = true;
    int _minFxMaxCountPerObtain = 1;
    int _maxFxMaxCountPerObtain = 30;
    float _fxCountPerValue = 0.8f;
    Engine::Ref<CurrencyEffector> _fx;
    Engine::Ref<Engine::Image> _icon;
    Engine::Ref<Engine::Animator> _iconAnim;  ///< Has a state named "Pulse".
    Engine::Ref<Engine::Label> _valueTMP;
    ENGINE_FIELDS(CurrencyCounter, Component, _useAbsorbFx, _minFxMaxCountPerObtain, _maxFxMaxCountPerObtain,
                  _fxCountPerValue, _fx, _icon, _iconAnim, _valueTMP)

    Value _value = 0;  ///< Without the pending gains.
    double _lastAnimAt = 0;
    double _lastHapticAt = 0;
    Engine::Asset<Engine::Sprite> _fxIcon;
    Engine::Vec2 _fxSize{0};
    std::vector<std::shared_ptr<ObtainInfo>> _obtainInfos;
};

extern template class CurrencyCounter<int>;
extern template class CurrencyCounter<std::int64_t>;
extern template class CurrencyCounter<BigInteger>;

using CurrencyHUDBase = CurrencyCounter<int>;
using CurrencyHUDBase_Long = CurrencyCounter<std::int64_t>;
using CurrencyHUDBase_BigInt = CurrencyCounter<BigInteger>;

}  // namespace Quillbarn::UI
