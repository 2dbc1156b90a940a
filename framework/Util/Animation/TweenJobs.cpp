/*
 * Builds the jobs that write a tween's value into an object, material or graphic. The Make
 * overloads check the target, fill in a missing start by reading the property, and pass start, end
 * and their difference to one shared job class. That class then writes start plus a share of the
 * difference at each step. Values are read when the job is made, not when it first runs.
 */
#include "framework/Util/Animation/TweenJobs.h"

namespace Quillbarn::Util::TweenUtil {

using namespace Engine;

namespace {

// Turns an empty reference into an exception while the job is being made, so the caller sees it
// before any tween is started.
template <class T>
T& Checked(const Ref<T>& target, const char* problem = Except_ToNull) {
    if (!target) throw std::invalid_argument(problem);
    return *target;
}

// From 2 to 10 the gap is 8, so ratio 0.25 gives 4, and an ease that overshoots to 1.1 gives 10.8.
template <class Value>
Value Advanced(const Value& start, const Value& gap, float ratio) {
    return start + gap * ratio;
}

// Rotations scale the angles of the gap and apply the result on top of the start, which is why the
// gap is a vector here and not a quaternion.
Quat Advanced(const Quat& start, const Vec3& gap, float ratio) {
    return start * FromEuler(gap * ratio);
}

// The setter is a template argument, so each property gets its own job type. The writing methods
// use the target unchecked; callers must ask IsInvalid first.
template <auto Write, class T, class Value, class Gap>
class PropertyJob final : public ITweenJob {
public:
    PropertyJob(T& to, Value start, Value end, Gap gap) : to(to), start(start), end(end), gap(gap) {}

    bool IsInvalid() const override { return !to; }
    void Set(float ratio) override { std::invoke(Write, *to, Advanced(start, gap, ratio)); }
    void SetStart() override { std::invoke(Write, *to, start); }
    // Writes the stored end and not start plus gap, which can differ by rounding and, for turns
    // about several axes, by the way angles combine.
    void SetEnd() override { std::invoke(Write, *to, end); }

private:
    Ref<T> to;
    Value start;
    Value end;
    Gap gap;
};

template <auto Write, class T, class Value, class Gap>
JobPointer MakeJob(T& to, Value start, Value end, Gap gap) {
    return std::make_shared<PropertyJob<Write, T, Value, Gap>>(to, start, end, gap);
}

}  // namespace

template <auto Read, auto Write>
JobPointer VectorJobs<Read, Write>::Make(Target to, Vec3 end) {
    return Make(to, std::invoke(Read, Checked(to).Object()), end);
}

template <auto Read, auto Write>
JobPointer VectorJobs<Read, Write>::Make(Target to, Vec3 start, Vec3 end) {
    return MakeJob<Write>(Checked(to).Object(), start, end, end - start);
}

JobPointer WorldPositionJob::Make(Target to, Target from) {
    // Checked first, so that when both references are empty the error names the target.
    Checked(to);
    return Make(to, Checked(from, Except_FromNull).Object().Position());
}

template <auto Read, auto Write>
JobPointer RotationJobs<Read, Write>::Make(Target to, Vec3 endAngles) {
    return Make(to, ToEuler(std::invoke(Read, Checked(to).Object())), endAngles);
}

template <auto Read, auto Write>
JobPointer RotationJobs<Read, Write>::Make(Target to, Vec3 startAngles, Vec3 endAngles) {
    // The gap comes from the angles as given, so 0 to 720 makes two full turns. From 350 to 10 it
    // is -340, and half way the angle is 180.
    return MakeJob<Write>(Checked(to).Object(), FromEuler(startAngles), FromEuler(endAngles), endAngles - startAngles);
}

template <auto Read, auto Write>
JobPointer RotationJobs<Read, Write>::Make(Target to, Quat end) {
    return Make(to, std::invoke(Read, Checked(to).Object()), end);
}

template <auto Read, auto Write>
JobPointer RotationJobs<Read, Write>::Make(Target to, Quat start, Quat end) {
    // Quaternions hold no count of turns, so this gap is limited to what their converted angles
    // show.
    return MakeJob<Write>(Checked(to).Object(), start, end, ToEuler(end) - ToEuler(start));
}

JobPointer WorldLookJob::Make(Target to, Target from) {
    Checked(to);
    return Make(to, Checked(from, Except_FromNull).Object().Position());
}

JobPointer WorldLookJob::Make(Target to, Vec3 from) {
    // The direction is worked out once, so a target that moves during the tween still ends at this
    // rotation.
    return WorldRotationJob::Make(to, LookRotation(from - Checked(to).Object().Position()));
}

JobPointer LocalLookJob::Make(Target to, Vec3 from) {
    // The point is measured in the space of LocalPosition, not in world space.
    return LocalRotationJob::Make(to, LookRotation(from - Checked(to).Object().LocalPosition()));
}

template <class Painted, auto Read, auto Write>
JobPointer ColorJobs<Painted, Read, Write>::Make(const Ref<Painted>& to, Color end) {
    return Make(to, std::invoke(Read, Checked(to)), end);
}

template <class Painted, auto Read, auto Write>
JobPointer ColorJobs<Painted, Read, Write>::Make(const Ref<Painted>& to, Color start, Color end) {
    return MakeJob<Write>(Checked(to), start, end, end - start);
}

// The Make bodies are visible only in this file, so a job for another property needs its own line
// here, or its callers will not link.
template struct VectorJobs<&Object::Position, &Object::SetPosition>;
template struct VectorJobs<&Object::LocalPosition, &Object::SetLocalPosition>;
template struct VectorJobs<&Object::LocalScale, &Object::SetLocalScale>;
template struct RotationJobs<&Object::Rotation, &Object::SetRotation>;
template struct RotationJobs<&Object::LocalRotation, &Object::SetLocalRotation>;
template struct ColorJobs<Material, &Material::MainColor, &Material::SetMainColor>;
template struct ColorJobs<Graphic, &Graphic::Color, &Graphic::SetColor>;

}  // namespace Quillbarn::Util::TweenUtil
