/*
 * Walks the player to an object by finding a fresh way in every frame and tilting the stick along
 * its heading. The walk ends close to the target, or throws when the way ends too far from it,
 * when there is no headway or when the player disappears. WalkTo centres the stick in either case,
 * since the tilt would otherwise go on steering in later frames.
 */
#include "tools/drive/Walker.h"

#include "engine/Core/Text.h"
#include "engine/Navigation/Navigation.h"
#include "engine/Physics/CharacterController.h"
#include "engine/Scene/Scenes.h"

namespace Drive {

using namespace Engine;

namespace {

constexpr float CloseEnough = 0.2f;     // metres from the way's end
constexpr float FarthestBeside = 2.5f;  // from there to the target
constexpr float Headway = 0.5f;
constexpr float Patience = 5;  // seconds without headway
constexpr float LongestWalk = 180;

std::string Describe(Vec3 position) {
    return Text::Format("({0:0.#}, {1:0.#})", position.x, position.z);
}

void Steer(Driver& driver, Ref<Object> player, Ref<Object> target) {
    Vec3 goal = target->Position();
    Vec3 milestone = player->Position();
    for (float time = 0, milestoneTime = 0; player; time += Driver::FrameTime) {
        // A target that goes away, like a pad that has been paid, is still walked to.
        if (target && target->IsActiveInScene()) goal = target->Position();
        const Vec3 here = player->Position();
        const std::optional<Navigation::Way> way = Navigation::FindWay(here, goal);
        if (!way) throw Failure("there is no ground at " + Describe(here));
        // Where the way ends and where the target lies are judged apart: an end 1.5 metres from
        // the target counts as arrival, one 4 metres away throws.
        if (glm::length(Flat(way->end - here)) <= CloseEnough || way->heading == Vec3()) {
            if (glm::length(Flat(goal - here)) <= FarthestBeside) return;
            throw Failure(Text::Format("the way to {0} ends at {1}", Describe(goal), Describe(here)));
        }
        // Headway is the straight distance from the last milestone, so circling within half a
        // metre counts as stuck after 5 seconds.
        if (glm::distance(here, milestone) > Headway) {
            milestone = here;
            milestoneTime = time;
        }
        if (time - milestoneTime > Patience || time > LongestWalk) throw Failure("stuck at " + Describe(here));

        driver.Hand().HoldStick(Normalized(Vec2(way->heading.x, way->heading.z)));
        driver.Step();
    }
    throw Failure("the player is gone");
}

}  // namespace

Object& Player() {
    const CharacterController* body = Scenes::FindFirst<CharacterController>();
    if (!body) throw Failure("the scene has nobody to steer");
    return body->Object();
}

void WalkTo(Driver& driver, Object& target) {
    try {
        Steer(driver, Player(), target);
    } catch (const Failure&) {
        driver.Hand().HoldStick({});
        throw;
    }
    driver.Hand().HoldStick({});
    // One more frame lets the game act on the released stick.
    driver.Step();
}

}  // namespace Drive
