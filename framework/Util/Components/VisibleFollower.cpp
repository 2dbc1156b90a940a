/*
 * Passes an object's being enabled or disabled on to a list of other objects.
 */
#include "engine/Scene/Component.h"
#include "framework/Util/Extensions/BehaviourExtensions.h"

namespace Quillbarn::Util {

using namespace Engine;

/// Switches other objects off with itself, and on one frame after itself.
class VisibleFollower : public Component {
    void OnEnable() override {
        BehaviourExtensions::Invoke(*this, [this] { SetFollowers(true); });
    }

    void OnDisable() override {
        // This drops a pending switch-on; otherwise an object enabled and disabled within one
        // frame would have its followers on in the next.
        StopAllRoutines();
        SetFollowers(false);
    }

    void SetFollowers(bool active) const {
        for (const auto& follower : _followers) {
            if (follower) follower->SetActive(active);
        }
    }

    std::vector<Ref<Engine::Object>> _followers;
    ENGINE_FIELDS(VisibleFollower, Component, _followers)
};
ENGINE_COMPONENT(VisibleFollower)

}  // namespace Quillbarn::Util
