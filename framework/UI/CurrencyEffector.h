#pragma once

#include <functional>
#include <vector>

#include "engine/Core/Curve.h"
#include "framework/UI/CurrencyParticle.h"

namespace Quillbarn::UI {

/// Shows a gain as pooled icons that scatter around a spread point and then fly to an absorb point. Plays may overlap.
/// Points are anchored positions in its own rectangle, and times are game seconds.
class CurrencyEffector : public Engine::Component {
public:
    /// Told once, as the icons set off for the absorb point, how long the first and the last will fly. Both are 0 when
    /// the play found no free icon.
    using OnPlayAbsorb = std::function<void(float minAbsorbTime, float maxAbsorbTime)>;

    /// Makes the icons. Needed before the first play.
    void Init();

    // Each gives the play's routine, which runs until `onPlayAbsorb` is due. With a count below 1, on an inactive
    // object or after HideAllParticle it ends without that call. `onFinishAbsorb` is never called.

    Engine::RoutineHandle Play(int count, OnPlayAbsorb onPlayAbsorb, const Engine::Object* spreadPoint = nullptr) {
        return Play(nullptr, {}, count, std::move(onPlayAbsorb), {}, spreadPoint);
    }
    Engine::RoutineHandle Play(Engine::Asset<Engine::Sprite> iconSprite, Engine::Vec2 iconSize, int count,
                               OnPlayAbsorb onPlayAbsorb, const Engine::Object* spreadPoint = nullptr) {
        return Play(std::move(iconSprite), iconSize, count, std::move(onPlayAbsorb), {}, spreadPoint);
    }
    Engine::RoutineHandle Play(int count, OnPlayAbsorb onPlayAbsorb, const std::function<void()>& onFinishAbsorb,
                               const Engine::Object* spreadPoint = nullptr) {
        return Play(nullptr, {}, count, std::move(onPlayAbsorb), onFinishAbsorb, spreadPoint);
    }
    /// Without a sprite the icons keep the sprite and the size that they have.
    Engine::RoutineHandle Play(Engine::Asset<Engine::Sprite> iconSprite, Engine::Vec2 iconSize, int count,
                               OnPlayAbsorb onPlayAbsorb, const std::function<void()>& onFinishAbsorb,
                               const Engine::Object* spreadPoint = nullptr);

    void SetSpreadPoint_FromUI(Engine::Vec3 worldPosition);
    void SetAbsorbPoint_FromUI(Engine::Vec3 worldPosition);
    /// Cuts every play off, without its callback or arrivals.
    void HideAllParticle();

    /// Raised for each icon that arrives.
    Engine::Event<>& OnAbsorbParticle() { return _onAbsorbPartial; }

private:
    /// The plan of one icon.
    struct SpreadInfo {
        Engine::Ref<CurrencyParticle> Partial;
        Engine::Vec2 SpreadEndPoint;
        float SpraedTimeLength;
        float AbsorbDist;
        Engine::Vec2 AbosrbEndPoint;
    };

    /// One of an icon's two moves. The curves are the effector's own.
    struct Leg {
        Engine::Vec2 end;
        float duration;
        float startScale;
        float endScale;
        const Engine::Curve* moveCurve;
        const Engine::Curve* scaleCurve;
    };

    void OnFirstFrame() override;

    int PoolSize() const { return static_cast<int>(_particleList.size()); }
    void MakeIcons(int count);
    int GrowthFor(int missing) const;
    std::vector<Engine::Ref<CurrencyParticle>> TakeIcons(int count);
    Engine::Vec2 Calc_WorldToAnchoredPos(const Engine::Ref<Engine::UIRect>& target) const;
    std::vector<SpreadInfo> Calc_PlayInfos(const Engine::Asset<Engine::Sprite>& sprite, Engine::Vec2 size, int count);

    Engine::Routine RunPlay(Engine::Asset<Engine::Sprite> sprite, Engine::Vec2 size, int count,
                            OnPlayAbsorb onPlayAbsorb);
    /// Starts the flights, and gives the shortest and the longest.
    std::pair<float, float> Absorb(const std::vector<SpreadInfo>& plan);
    Engine::Routine Scatter(SpreadInfo info);
    Engine::Routine Fly(SpreadInfo info, float duration);
    static Engine::Routine Move(Engine::Ref<CurrencyParticle> icon, Leg leg);

    bool _autoInitOnStart = false;
    int _particleCount = 100;
    bool _autoGenerate = true;  ///< A play may grow the pool, in blocks and up to a ceiling.
    int _autoGenerateCount = 50;
    int _autoGenerateMaxCount = 300;
    Engine::Ref<CurrencyParticle> _particleOrigin;
    std::vector<Engine::Ref<CurrencyParticle>> _particleList;

    float _spread_MinDistance = 30;
    float _spread_MaxDistance = 130;
    float _spread_MinTimeLength = 0.2f;
    float _spread_MaxTimeLength = 0.45f;
    float _spread_StartScale = 0.7f;
    float _spread_EndScale = 0.7f;
    float _spread_FinishWaitTime = 0;
    Engine::Curve _spread_MoveCurve;
    Engine::Curve _spread_ScaleCurve;
    Engine::Ref<Engine::UIRect> _spread_CenterPoint;

    float _absorb_MinTimeLength = 0.3f;
    float _absorb_MaxTimeLength = 0.7f;
    float _absorb_EndScale = 1;
    Engine::Curve _absorb_MoveCurve;
    Engine::Curve _absorb_ScaleCurve;
    Engine::Ref<Engine::UIRect> _absorb_CenterPoint;
    ENGINE_FIELDS(CurrencyEffector, Component, _autoInitOnStart, _particleCount, _autoGenerate, _autoGenerateCount,
                  _autoGenerateMaxCount, _particleOrigin, _particleList, _spread_MinDistance, _spread_MaxDistance,
                  _spread_MinTimeLength, _spread_MaxTimeLength, _spread_StartScale, _spread_EndScale,
                  _spread_FinishWaitTime, _spread_MoveCurve, _spread_ScaleCurve, _spread_CenterPoint,
                  _absorb_MinTimeLength, _absorb_MaxTimeLength, _absorb_EndScale, _absorb_MoveCurve, _absorb_ScaleCurve,
                  _absorb_CenterPoint)

    int _lastUsedPartialIndex = 0;
    Engine::Ref<Engine::UIRect> _calcSupportRTF;
    Engine::Event<> _onAbsorbPartial;
};

}  // namespace Quillbarn::UI
