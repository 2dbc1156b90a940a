/*
 * Loads keyed joint motion and samples it as smooth curves. Loading fills in missing key times and
 * checks the given ones, so a channel has at least one key, as many times as values, and times
 * that rise within the clip. The evaluation leans on that and checks nothing itself. Length, loop
 * and shared times are read before the joints, whose tracks are built from them.
 */
#include "engine/Animation/Clip.h"

#include <algorithm>

#include "engine/Assets/Assets.h"
#include "engine/Core/Fields.h"
#include "engine/Core/JsonTree.h"

namespace Engine {
namespace {

/// One value, or several.
struct Keys {
    std::vector<Vec3> values;
};

}  // namespace

template <>
struct Codec<Keys> {
    static void Read(const FieldReader& in, Keys& keys) {
        // [1, 2, 3] starts with a number and is one value; [[1, 2, 3], [4, 5, 6]] starts with a
        // list and is two. The count is tested first because an empty list has no element 0.
        if (in.ElementCount() > 0 && in.Element(0).IsNumber()) {
            keys.values = {in.As<Vec3>()};
        } else {
            in.Read(keys.values);
        }
    }
};

namespace {

struct WrittenTrack {
    std::vector<float> times;
    Keys move, turn, scale;
    Vec3 spin{0.f};
    std::string mirror;
    float shift = 0.f;
    ENGINE_RECORD(times, move, turn, scale, spin, mirror, shift)
};

Clip::Channel MakeChannel(const FieldReader& in, const Clip& clip, Keys keys, std::vector<float> times, Vec3 rest) {
    // A single key, or the rest value if there is none, holds for the whole clip, and `times` is
    // ignored.
    if (keys.values.size() < 2) return {{0.f}, {keys.values.empty() ? rest : keys.values[0]}};
    const std::size_t count = keys.values.size();
    if (times.empty()) {
        // A loop leaves room for the way back to its first key. Over 2 seconds, four keys fall at
        // 0, 0.5, 1 and 1.5 if looped, and otherwise 0.667 apart with the last at 2.
        const float step = clip.length / static_cast<float>(clip.loop ? count : count - 1);
        for (std::size_t i = 0; i < count; ++i) times.push_back(std::min(step * static_cast<float>(i), clip.length));
    }
    if (times.size() != count) in.Fail("needs one key for each time");
    // Equal neighbours fail as well, since the evaluation divides by the time between keys. In a
    // loop the last key must also stay below the length, where the next lap begins.
    const bool rising = std::adjacent_find(times.begin(), times.end(), std::greater_equal()) == times.end();
    const bool inside = times.front() >= 0.f && (clip.loop ? times.back() < clip.length : times.back() <= clip.length);
    if (!rising || !inside) in.Fail("its times must rise, within the clip's length");
    return {std::move(times), std::move(keys.values)};
}

// Reflects left to right: x movement and turns about y and z change sign, while turns about x and
// the scale stay. A turn of (10, 20, 30) becomes (10, -20, -30).
Clip::Track Mirrored(Clip::Track track) {
    for (Vec3& move : track.move.values) move.x = -move.x;
    for (Vec3& turn : track.turn.values) turn *= Vec3(1.f, -1.f, -1.f);
    track.spin *= Vec3(1.f, -1.f, -1.f);
    return track;
}

Clip::Track ReadTrack(const FieldReader& in, const Clip& clip, const std::vector<float>& clipTimes) {
    const auto written = in.As<WrittenTrack>();
    Clip::Track track;
    if (written.mirror.empty()) {
        const std::vector<float>& times = written.times.empty() ? clipTimes : written.times;
        track.move = MakeChannel(in, clip, written.move, times, Vec3(0.f));
        track.turn = MakeChannel(in, clip, written.turn, times, Vec3(0.f));
        track.scale = MakeChannel(in, clip, written.scale, times, Vec3(1.f));
        track.spin = written.spin;
    } else if (const Clip::Track* other = clip.Find(written.mirror)) {
        // Only tracks already read can be found, and the copy's own keys and spin are not used.
        track = Mirrored(*other);
    } else {
        in.Fail("no earlier joint is called \"" + written.mirror + "\"");
    }
    track.joint = in.Key();
    // Written as a fraction of the clip: 0.5 in a clip of 2 seconds shifts by 1 second. It is not
    // taken over from a mirrored track.
    track.shift = written.shift * clip.length;
    return track;
}

/// The harmonic mean of the slopes on both sides, and level at a peak: that keeps a curve between its keys.
Vec3 Tangent(Vec3 before, Vec3 after) {
    Vec3 tangent(0.f);
    for (int i = 0; i < 3; ++i) {
        // Slopes of 1 and 3 give 1.5, closer to the flatter one. The sign test also keeps the sum
        // from being 0.
        if (before[i] * after[i] > 0.f) tangent[i] = 2.f * before[i] * after[i] / (before[i] + after[i]);
    }
    return tangent;
}

Vec3 Evaluate(const Clip& clip, const Clip::Channel& channel, float time) {
    const int count = static_cast<int>(channel.values.size());
    // The first key later than `time`, so the curve runs from `next - 1` to `next`. In a loop
    // these may be -1 or the count.
    const int next =
        static_cast<int>(std::upper_bound(channel.times.begin(), channel.times.end(), time) - channel.times.begin());
    if (count == 1 || (!clip.loop && next == 0)) return channel.values.front();
    if (!clip.loop && next == count) return channel.values.back();

    // Keys beyond the ends are those of the laps before and after.
    const auto valueAt = [&](int key) { return channel.values[(key + count) % count]; };
    // With keys at 0.5 and 1.5 in a loop of 2 seconds, key -1 lies at -0.5 and key 2 at 2.5.
    const auto timeAt = [&](int key) {
        return channel.times[(key + count) % count] + (key < 0 ? -clip.length : key >= count ? clip.length : 0.f);
    };
    const auto slopeTo = [&](int key) {
        // No slope beyond the ends, which makes a clip that does not loop start and stop gently.
        if (!clip.loop && (key <= 0 || key >= count)) return Vec3(0.f);
        return (valueAt(key) - valueAt(key - 1)) / (timeAt(key) - timeAt(key - 1));
    };

    const float span = timeAt(next) - timeAt(next - 1);
    const float t = (time - timeAt(next - 1)) / span;
    const Vec3 slope = slopeTo(next);
    // A cubic that meets both keys with the tangents found there. From 0 to 1 in one second with
    // level ends, t = 0.25 gives a bend of -0.5 and a value of 0.156, where a straight line gives
    // 0.25.
    const Vec3 bend =
        (Tangent(slopeTo(next - 1), slope) - slope) * (1.f - t) - (Tangent(slope, slopeTo(next + 1)) - slope) * t;
    return valueAt(next - 1) + (slope + bend * (1.f - t)) * (t * span);
}

}  // namespace

JointPose Blend(const JointPose& from, const JointPose& to, float t) {
    return {Lerp(from.move, to.move, t), Slerp(from.turn, to.turn, t), Lerp(from.scale, to.scale, t)};
}

Clip Clip::Load(const std::string& path) {
    const ReadContext file("clips/" + path + ".json");
    const Json json = Assets::ReadJson(file.Describe());
    return Parse(FieldReader(json, file));
}

Clip Clip::Parse(const FieldReader& in) {
    Clip clip;
    std::vector<float> times;
    FieldList fields;
    fields.Add("length, loop, times, events", clip.length, clip.loop, times, clip.events);
    for (std::size_t i = 0; i < in.MemberCount(); ++i) {
        if (const FieldReader member = in.Member(i); member.Key() != "joints") fields.ReadMember(member);
    }
    // Written as a negation so that NaN is refused too.
    if (!(clip.length > 0.f)) in.Fail("the length must be above 0");

    const auto joints = in.Find("joints");
    for (std::size_t i = 0; joints && i < joints->MemberCount(); ++i) {
        clip.tracks.push_back(ReadTrack(joints->Member(i), clip, times));
    }
    for (const Cue& cue : clip.events) {
        // The animator's steps exclude their end, so an event at exactly the length would not
        // fire.
        if (cue.time < 0.f || cue.time >= clip.length) in.Fail("the event \"" + cue.call + "\" lies outside the clip");
    }
    return clip;
}

const Clip::Track* Clip::Find(std::string_view joint) const {
    const auto found =
        std::find_if(tracks.begin(), tracks.end(), [&](const Track& track) { return track.joint == joint; });
    return found == tracks.end() ? nullptr : &*found;
}

JointPose Clip::Sample(const Track& track, float time) const {
    time = loop ? Repeat(time + track.shift, length) : time + track.shift;
    // The spin grows evenly over the clip on top of the keys: (0, 360, 0) has added 90 about y
    // after a quarter of the length.
    const Vec3 turn = Evaluate(*this, track.turn, time) + track.spin * Clamp01(time / length);
    return {Evaluate(*this, track.move, time), FromEuler(turn), Evaluate(*this, track.scale, time)};
}

}  // namespace Engine
