#pragma once

#include "framework/Util/Animation/Progress.h"
#include "framework/Util/SimpleTF/SimpleTransformInfo.h"

namespace Quillbarn::Util::SimpleTF {

/// Moves its one target to named poses, a property at a time. Position, rotation and scale each run one change at
/// most: a new one stops the last. A refusal is logged and stops nothing.
class SimpleTransformer : public Engine::Component {
public:
    using Key = std::string_view;

    void ChangePositionImmediate(Key key);
    void ChangeLocalPositionImmediate(Key key);
    void ChangeRotationImmediate(Key key);
    void ChangeLocalRotationImmediate(Key key);
    void ChangeLocalScaleImmediate(Key key);

    /// Both ends are taken at the call, before the delay.
    void ChangePosition(Key infoKey, Key curveKey, float delay, float duration);
    void ChangeLocalPosition(Key infoKey, Key curveKey, float delay, float duration);
    void ChangeRotation(Key infoKey, Key curveKey, float delay, float duration);
    void ChangeLocalRotation(Key infoKey, Key curveKey, float delay, float duration);
    void ChangeLocalScale(Key infoKey, Key curveKey, float delay, float duration);

private:
    template <class Value>
    struct Property {
        std::string_view operation;
        Value (Engine::Object::*read)() const;
        void (Engine::Object::*write)(Value);
        Engine::RoutineHandle SimpleTransformer::* channel;
    };

    static const Property<Engine::Vec3> WorldPosition;
    static const Property<Engine::Vec3> LocalPosition;
    static const Property<Engine::Quat> WorldRotation;
    static const Property<Engine::Quat> LocalRotation;
    static const Property<Engine::Vec3> LocalScale;

    template <class Value>
    void Jump(const Property<Value>& property, Key key);
    template <class Value>
    void Change(const Property<Value>& property, Key infoKey, Key curveKey, float delay, float duration);
    template <class Value>
    Engine::Routine Co_Change(Property<Value> property, Value end, Engine::Curve curve, float delay, float duration);

    /// The pose, or null after logging that it or the target is missing.
    const Engine::Object* GetInfo(std::string_view operation, Key key) const;
    const Engine::Curve* GetCurve(Key key) const;

    Engine::Ref<Engine::Object> _target;
    std::vector<Engine::Ref<SimpleTransformInfo>> _infos;
    std::vector<CurveInfo> _curves;
    ENGINE_FIELDS(SimpleTransformer, Component, _target, _infos, _curves)

    Engine::RoutineHandle _coChangePosition;
    Engine::RoutineHandle _coChangeRotataion;
    Engine::RoutineHandle _coChangeScale;
};

}  // namespace Quillbarn::Util::SimpleTF
