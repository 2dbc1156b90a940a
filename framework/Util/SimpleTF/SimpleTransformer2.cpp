/*
 * Moves targets given by the caller to poses and along curves found by key. Lookups go through
 * tables that InitSet fills on first use. A timed change first asks FindProblem for a reason to
 * refuse; if there is none, it starts a routine from Moves and returns its handle. Nothing here
 * stops an earlier move of the same target, so a caller that wants this must stop the handle it
 * was given.
 */
#include "framework/Util/SimpleTF/SimpleTransformer2.h"

#include "engine/Core/Log.h"
#include "engine/Core/Text.h"
#include "framework/Util/SimpleTF/Moves.h"

namespace Quillbarn::Util::SimpleTF {

using namespace Engine;

namespace {

constexpr std::string_view ChangeTag = "[SimpleTransformer2.Change] ";
constexpr std::string_view BezierTag = "[SimpleTransformer2.ChangeBezier] ";
constexpr std::string_view ImmediateTag = "[SimpleTransformer2.ChangeImmediate] ";
constexpr std::string_view NoTarget = "타겟을 찾을 수 없습니다.";

// Calls the callback on a refusal too, so that a caller waiting for the end of the move goes on.
// The handle returned is empty.
RoutineHandle Refuse(std::string_view tag, std::string_view problem,
                     const SimpleTransformer2::Done& doneCallback = {}) {
    Log::Error(std::string(tag).append(problem));
    if (doneCallback) doneCallback();
    return {};
}

// Splits the option into its flags; Position and Scale together, for instance, give true, false,
// true.
Moves::Parts PartsOf(int option) {
    using Flag = SimpleTransformer2::EOption;
    return {(option & Flag::Position) != 0, (option & Flag::Rotation) != 0, (option & Flag::Scale) != 0};
}

// An empty answer means that at least one known flag is set; further bits are ignored.
std::string OptionProblem(int option) {
    const auto [position, rotation, scale] = PartsOf(option);
    return position || rotation || scale ? "" : Text::Format("해당 옵션을 실행할 수 없습니다. option: {0}", option);
}

}  // namespace

ENGINE_COMPONENT(SimpleTransformer2)

void SimpleTransformer2::InitSet() {
    // The flag is set on the first call, so later edits of _infos or _curves do not reach the
    // tables.
    if (std::exchange(_initedSet, true)) return;
    for (const auto& info : _infos) {
        // Of two infos with the same key the later one replaces the earlier, unlike in
        // SimpleTransformer, where the first is used.
        if (info) _infoSet[info->Key] = info->Object();
    }
    for (const CurveInfo& info : _curves) _curveSet[info.Key] = info.Curve;
}

Object* SimpleTransformer2::GetTransform(std::string_view key) {
    InitSet();
    // An empty key is never looked up, so an info without a key cannot be reached.
    const Target* pose = key.empty() ? nullptr : _infoSet.Find(key);
    return pose ? pose->Get() : nullptr;
}

Vec3 SimpleTransformer2::GetPosition(std::string_view key) {
    // A missing pose reads as zero, just like one at the origin; where the difference matters,
    // check GetTransform.
    return GetTransform(key) ? GetTransform(key)->Position() : Vec3(0);
}

Vec3 SimpleTransformer2::GetRotation(std::string_view key) {
    return GetTransform(key) ? GetTransform(key)->EulerAngles() : Vec3(0);
}

// A missing pose gives a scale of 0, not 1.
Vec3 SimpleTransformer2::GetScale(std::string_view key) {
    return GetTransform(key) ? GetTransform(key)->LocalScale() : Vec3(0);
}

// Returns a pointer into the table, or null. The callers below copy the curve into the Move, so
// the routine does not depend on the table.
const Curve* SimpleTransformer2::GetCurve(std::string_view key) {
    InitSet();
    return key.empty() ? nullptr : _curveSet.Find(key);
}

// Returns the first problem found, or an empty string if the move can start. After that, the
// callers may use the target, the poses and the curve without checking them again.
std::string SimpleTransformer2::FindProblem(const Target& target, std::initializer_list<Wanted> poses,
                                            std::string_view curveKey) {
    constexpr std::string_view NoKey = "{0} 정보의 키가 없습니다.";
    constexpr std::string_view NotFound = "{0} 정보를 찾을 수 없습니다. key: {1}";
    if (!target) return std::string(NoTarget);
    for (const Wanted& pose : poses) {
        if (pose.key.empty()) return Text::Format(NoKey, pose.role);
    }
    if (curveKey.empty()) return Text::Format(NoKey, "커브");
    // A second pass, so that an empty key is reported before an unknown one: with an unknown end
    // and no curve key, the message is about the curve.
    for (const Wanted& pose : poses) {
        if (!GetTransform(pose.key)) return Text::Format(NotFound, pose.role, pose.key);
    }
    return GetCurve(curveKey) ? "" : Text::Format(NotFound, "커브", curveKey);
}

void SimpleTransformer2::ChangeImmediate(Target target, int option, std::string_view endKey) {
    if (!target) {
        Refuse(ImmediateTag, NoTarget);
    } else if (endKey.empty()) {
        Refuse(ImmediateTag, "변경할 정보의 키가 없습니다.");
    } else if (!GetTransform(endKey)) {
        Refuse(ImmediateTag, Text::Format("해당 키의 정보를 찾을 수 없습니다. key: {0}", endKey));
    } else {
        // Both pointers were checked by the branches above. The copy is done before the call
        // returns, with no routine.
        Moves::CopyPose(*GetTransform(endKey), *target, PartsOf(option));
    }
}

// Starts from wherever the target is, by passing the target itself as the beginning; Blend reads
// that pose once, so moving the target does not shift its own start.
RoutineHandle SimpleTransformer2::Change(Target target, int option, float duration, std::string_view endKey,
                                         std::string_view curveKey, Done doneCallback, bool isClamped) {
    std::string problem = FindProblem(target, {{"끝", endKey}}, curveKey);
    if (problem.empty()) problem = OptionProblem(option);
    // The callback is still whole here, as it is moved only into a routine that does start.
    if (!problem.empty()) return Refuse(ChangeTag, problem, doneCallback);
    return StartRoutine(Moves::Blend({target, duration, *GetCurve(curveKey), std::move(doneCallback)}, PartsOf(option),
                                     target, GetTransform(endKey), isClamped));
}

// Starts from a named pose instead of the target's own, so the target leaves its place at the
// first step.
RoutineHandle SimpleTransformer2::Change(Target target, int option, float duration, std::string_view beginKey,
                                         std::string_view endKey, std::string_view curveKey, Done doneCallback,
                                         bool isClamped) {
    std::string problem = FindProblem(target, {{"시작", beginKey}, {"끝", endKey}}, curveKey);
    if (problem.empty()) problem = OptionProblem(option);
    if (!problem.empty()) return Refuse(ChangeTag, problem, doneCallback);
    return StartRoutine(Moves::Blend({target, duration, *GetCurve(curveKey), std::move(doneCallback)}, PartsOf(option),
                                     GetTransform(beginKey), GetTransform(endKey), isClamped));
}

RoutineHandle SimpleTransformer2::ChangePositionBezier(Target target, EUpdateOption updateOption, float duration,
                                                       std::string_view middleKey, std::string_view endKey,
                                                       std::string_view curveKey, Done doneCallback) {
    // Ranges of zero make the scattered points fall exactly on the poses.
    return ChangeRangePositionBezier(target, updateOption, duration, middleKey, Vec3(0), endKey, Vec3(0), curveKey,
                                     std::move(doneCallback));
}

RoutineHandle SimpleTransformer2::ChangeRangePositionBezier(Target target, EUpdateOption updateOption, float duration,
                                                            std::string_view middleKey, Vec3 middleRange,
                                                            std::string_view endKey, Vec3 endRange,
                                                            std::string_view curveKey, Done doneCallback) {
    // There is no option to check, since a Bezier move changes the position alone.
    const std::string problem = FindProblem(target, {{"중간", middleKey}, {"끝", endKey}}, curveKey);
    if (!problem.empty()) return Refuse(BezierTag, problem, doneCallback);
    // All three points are fixed now, random offsets included, so poses that move later do not
    // bend the path, unlike the end of a Change. A middleRange of 2 on one axis shifts the middle
    // by up to 1 either way.
    const std::array points{Moves::Scatter(target->Position(), Vec3(0)),
                            Moves::Scatter(GetPosition(middleKey), middleRange),
                            Moves::Scatter(GetPosition(endKey), endRange)};
    return StartRoutine(
        Moves::LerpBezier({target, duration, *GetCurve(curveKey), std::move(doneCallback)}, updateOption, points));
}

void SimpleTransformer2::Shake(Target target, float duration, int shakingCount, float maxRange, float rangeRatio,
                               bool toSmall) {
    InitSet();
    // A count of 0 would make Moves::Shake divide by zero. A missing target or such a count is
    // passed over without a log.
    if (target && shakingCount > 0)
        StartRoutine(Moves::Shake(target, duration, shakingCount, maxRange, rangeRatio, toSmall));
}

}  // namespace Quillbarn::Util::SimpleTF
