#pragma once

#include <string>

#include "engine/Core/Fields.h"

namespace Engine {
class Object;
}

class Unlockable;

/// One step of an unlock chain.
struct UnlockableItem {
    Engine::Ref<Unlockable> unlockable;
    int price = 0;
    /// The key of the tutorial line that is shown once the step is bought, or empty.
    std::string tutrialText;
    int passExp = 0;
    /// Where the guide arrow points once the step is bought.
    Engine::Ref<Engine::Object> tutorialArrowTargetOverride;

private:
    void Validate(const Engine::FieldReader& in) const {
        if (!unlockable || price <= 0) in.Fail("a step needs an unlockable and a price above 0");
    }
    ENGINE_RECORD(unlockable, price, tutrialText, passExp, tutorialArrowTargetOverride)
};
