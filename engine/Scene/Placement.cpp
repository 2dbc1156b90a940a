/*
 * Expands one record into the poses at which its thing stands. It starts from a single pose made
 * of "at", "turn" and "scale", then passes the list through the repeats that the record has, in
 * the order of the table, so that a later repeat copies all that the earlier ones made. The total
 * is checked as the list grows, so a record gives from 1 to 5000 poses or fails.
 */
#include "engine/Scene/Placement.h"

#include <algorithm>

#include "engine/Core/Fields.h"
#include "engine/Core/Random.h"
#include "engine/Core/Text.h"

namespace Engine {
namespace {

constexpr double MostCopies = 5000;

using Poses = std::vector<Pose>;

// The order is fixed: the value serves as an index into a Vec3, with x = 0, y = 1 and z = 2.
enum class AxisName { x, y, z };
ENGINE_ENUM(AxisName, x, y, z)

struct Row {
    int count = 1;
    Vec3 step{0};
    ENGINE_RECORD(count, step)
};

struct Grid {
    std::array<int, 3> count{1, 1, 1};
    Vec3 step{0};
    ENGINE_RECORD(count, step)
};

struct Scatter {
    int count = 1;
    Vec2 area{0};  // centred on the pose
    unsigned seed = 0;
    float spacing = 0;
    float turn = 360;  // the spread of the headings
    Vec2 scale{1};     // least and most
    ENGINE_RECORD(count, area, seed, spacing, turn, scale)
};

struct Ring {
    int count = 1;
    AxisName axis = AxisName::y;
    std::optional<float> step;  // an even share of the full turn when left out
    ENGINE_RECORD(count, axis, step)
};

// The count is a double so that a product too large for an int can still be compared.
void CheckCount(const FieldReader& in, double count) {
    if (count < 1 || count > MostCopies) in.Fail(Text::Format("a repeat makes from 1 to {0} copies", MostCopies));
}

Pose Moved(Pose pose, Vec3 offset, float heading = 0) {
    pose.at += offset;
    // The heading is applied after the pose's own turn, about the parent's axes. The offset is
    // likewise in the parent's axes and does not follow the turn.
    if (heading != 0) pose.turn = FromHeading(heading) * pose.turn;
    return pose;
}

void RepeatPlaces(const FieldReader& in, const Pose& pose, Poses& out) {
    for (const auto& place : in.As<std::vector<std::vector<float>>>()) {
        if (place.size() != 3 && place.size() != 4) in.Fail("a place is [x, y, z] or [x, y, z, heading]");
        out.push_back(Moved(pose, {place[0], place[1], place[2]}, place.size() == 4 ? place[3] : 0));
    }
}

void RepeatRow(const FieldReader& in, const Pose& pose, Poses& out) {
    const auto row = in.As<Row>();
    CheckCount(in, row.count);
    for (int i = 0; i < row.count; ++i) out.push_back(Moved(pose, row.step * static_cast<float>(i)));
}

void RepeatGrid(const FieldReader& in, const Pose& pose, Poses& out) {
    const auto grid = in.As<Grid>();
    const auto [across, high, deep] = grid.count;
    // Checked by itself because two negative counts would give a positive product.
    CheckCount(in, std::min({across, high, deep}));
    // The leading 1.0 makes the whole product a double. Once it has passed, the int products below
    // cannot overflow.
    CheckCount(in, 1.0 * across * high * deep);
    for (int i = 0; i < across * high * deep; ++i) {
        // x runs fastest, then z, then y. With counts [4, 1, 3], copy 5 stands at x = 5 % 4 = 1, y
        // = 5 / 4 / 3 = 0 and z = 5 / 4 % 3 = 1.
        out.push_back(Moved(pose, grid.step * Vec3(i % across, i / across / deep, i / across % deep)));
    }
}

void RepeatScatter(const FieldReader& in, const Pose& pose, Poses& out) {
    constexpr int TriesPerCopy = 30;
    const auto scatter = in.As<Scatter>();
    CheckCount(in, scatter.count);
    // Seeded anew for each incoming pose, so a scatter that follows a row repeats the same pattern
    // at each place of the row.
    Generator chance(scatter.seed);
    Poses placed;
    // A crowded area takes fewer than were asked for.
    for (int tries = scatter.count * TriesPerCopy; tries > 0 && std::ssize(placed) < scatter.count; --tries) {
        // Braces fix the order of the two draws from left to right, which keeps a seed's layout
        // the same everywhere.
        const Vec3 offset{(chance.Value() - 0.5f) * scatter.area.x, 0, (chance.Value() - 0.5f) * scatter.area.y};
        Pose copy = Moved(pose, offset, (chance.Value() - 0.5f) * scatter.turn);
        copy.scale *= chance.Range(scatter.scale.x, scatter.scale.y);
        // Distances are measured among the copies of this one pose, not to those of other poses. A
        // spacing of 0 rejects nothing.
        const auto crowds = [&](const Pose& other) { return glm::distance(other.at, copy.at) < scatter.spacing; };
        if (std::ranges::none_of(placed, crowds)) placed.push_back(copy);
    }
    out.insert(out.end(), placed.begin(), placed.end());
}

void RepeatRing(const FieldReader& in, const Pose& pose, Poses& out) {
    const auto ring = in.As<Ring>();
    CheckCount(in, ring.count);
    Vec3 axis{0};
    axis[static_cast<int>(ring.axis)] = 1;
    for (int i = 0; i < ring.count; ++i) {
        const Quat turn =
            AngleAxis(ring.step.value_or(360.f / static_cast<float>(ring.count)) * static_cast<float>(i), axis);
        out.push_back({turn * pose.at, turn * pose.turn, pose.scale, pose.mirrored});
    }
}

void RepeatMirror(const FieldReader& in, const Pose& pose, Poses& out) {
    Vec3 flip{1};
    flip[static_cast<int>(in.As<AxisName>())] = -1;
    // A reflection keeps the turn about its own axis and reverses the other two. For "x" the parts
    // (x, y, z) become (x, -y, -z), so a heading of 30 becomes -30.
    const Quat turn(pose.turn.w, -flip * Vec3(pose.turn.x, pose.turn.y, pose.turn.z));
    out.push_back(pose);
    // The flag is toggled, not set, because mirroring a pose that is already mirrored cancels out.
    out.push_back({pose.at * flip, turn, pose.scale, !pose.mirrored});
}

struct RepeatKind {
    std::string_view key;
    void (*expand)(const FieldReader&, const Pose&, Poses&);
};

// The order here is the order in which repeats apply: a row of 3 and a ring of 8 give eight turned
// rows, 24 copies.
constexpr RepeatKind Repeats[] = {{"places", RepeatPlaces},   {"row", RepeatRow},   {"grid", RepeatGrid},
                                  {"scatter", RepeatScatter}, {"ring", RepeatRing}, {"mirror", RepeatMirror}};

}  // namespace

Pose ReadPose(const FieldReader& record, const Pose& base) {
    Pose pose = base;
    // Two numbers set z to 0 rather than keep the z of the base.
    if (const auto at = record.Find("at")) pose.at = at->ElementCount() == 2 ? Vec3(at->As<Vec2>(), 0) : at->As<Vec3>();
    if (const auto turn = record.Find("turn")) turn->Read(pose.turn);
    if (const auto scale = record.Find("scale")) scale->Read(pose.scale);
    return pose;
}

std::vector<Pose> ReadPlacements(const FieldReader& record, const Pose& base) {
    Poses poses{ReadPose(record, base)};
    for (const RepeatKind& repeat : Repeats) {
        const auto in = record.Find(repeat.key);
        if (!in) continue;
        Poses repeated;
        for (const Pose& pose : poses) {
            repeat.expand(*in, pose, repeated);
            // Checked after each pose so that the list stops growing soon after the limit is
            // passed. An empty "places" list fails here too, with 0 copies.
            CheckCount(*in, static_cast<double>(repeated.size()));
        }
        poses = std::move(repeated);
    }
    return poses;
}

bool IsPoseKey(std::string_view key) {
    return key == "at" || key == "turn" || key == "scale";
}

// Asks the table itself, so a kind added there is recognized here as well.
bool IsRepeatKey(std::string_view key) {
    return std::ranges::find(Repeats, key, &RepeatKind::key) != std::end(Repeats);
}

}  // namespace Engine
