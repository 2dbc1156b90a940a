#pragma once

#include <string>
#include <vector>

#include "engine/Scene/Component.h"

class BaseController;

/// Lists the fighting characters inside its trigger collider.
class TargetScanner : public Engine::Component {
public:
    /// The nearest that is alive, or null. Of two as near, the one that came first.
    BaseController* GetNearestTargetFromPosition(Engine::Vec3 position) const;

    std::string TargetTag;

private:
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;
    /// Null for a collider that does not count.
    BaseController* CharacterOf(const Engine::Collider& collider) const;

    ENGINE_FIELDS(TargetScanner, Component, TargetTag)

    std::vector<Engine::Ref<BaseController>> detectedObjList;
};
