#pragma once

#include "framework/Util/Animation/Progress.h"
#include "framework/Util/SimpleTF/SimpleTransformInfo.h"

namespace Quillbarn::Util::SimpleTF {

/// Moves any object between named poses along named curves. Position and rotation are the world's, scale the local.
/// A refused change is logged and reports done at once; one whose target goes stops writing but still reports.
class SimpleTransformer2 : public Engine::Component {
public:
    /// Flags.
    enum EOption { Position = 1, Rotation = 2, Scale = 4 };
    using EUpdateOption = Pace;
    using Target = Engine::Ref<Engine::Object>;
    using Done = std::function<void()>;

    /// Null, or zero, for a key that is empty or unknown.
    Engine::Object* GetTransform(std::string_view key);
    Engine::Vec3 GetPosition(std::string_view key);
    Engine::Vec3 GetRotation(std::string_view key);
    Engine::Vec3 GetScale(std::string_view key);
    const Engine::Curve* GetCurve(std::string_view key);

    void ChangeImmediate(Target target, int option, std::string_view endKey);
    /// A moving end pose is followed. Stopping the routine skips the final pose and the callback.
    Engine::RoutineHandle Change(Target target, int option, float duration, std::string_view endKey,
                                 std::string_view curveKey, Done doneCallback, bool isClamped);
    Engine::RoutineHandle Change(Target target, int option, float duration, std::string_view beginKey,
                                 std::string_view endKey, std::string_view curveKey, Done doneCallback, bool isClamped);

    Engine::RoutineHandle ChangePositionBezier(Target target, EUpdateOption updateOption, float duration,
                                               std::string_view middleKey, std::string_view endKey,
                                               std::string_view curveKey, Done doneCallback);
    /// The ranges are the widths of the boxes in which the two points are scattered.
    Engine::RoutineHandle ChangeRangePositionBezier(Target target, EUpdateOption updateOption, float duration,
                                                    std::string_view middleKey, Engine::Vec3 middleRange,
                                                    std::string_view endKey, Engine::Vec3 endRange,
                                                    std::string_view curveKey, Done doneCallback);

    /// Level legs in random directions, each `rangeRatio` of the one before or after it, and one more leg home.
    void Shake(Target target, float duration, int shakingCount, float maxRange, float rangeRatio, bool toSmall);

private:
    /// A pose that a change needs, with the word for its role in error lines.
    struct Wanted {
        std::string_view role;
        std::string_view key;
    };

    void OnFirstFrame() override { InitSet(); }
    void InitSet();
    /// Empty when all is there.
    std::string FindProblem(const Target& target, std::initializer_list<Wanted> poses, std::string_view curveKey);

    std::vector<Engine::Ref<SimpleTransformInfo>> _infos;
    std::vector<CurveInfo> _curves;
    ENGINE_FIELDS(SimpleTransformer2, Component, _infos, _curves)

    bool _initedSet = false;
    Engine::OrderedMap<std::string, Target> _infoSet;
    Engine::OrderedMap<std::string, Engine::Curve> _curveSet;
};

}  // namespace Quillbarn::Util::SimpleTF
