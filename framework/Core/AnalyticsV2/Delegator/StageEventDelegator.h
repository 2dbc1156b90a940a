#pragma once

#include <optional>
#include <string>
#include <utility>

#include "framework/Core/AnalyticsV2/Delegator/EventDelegator.h"

namespace Quillbarn::Core::AnalyticsV2::Delegator {

/// Names a stage, in one of six forms: `3`, `{1, 3}`, `{1, 3, "hard"}`, `{"boss", 3}`, `{"cave", 1, "boss", 3}`,
/// or the last with a state. Where a type word is left out, the analytics settings supply it.
struct StageName {
    StageName(int stageId) : stageId(stageId) {}
    StageName(int worldId, int stageId, std::optional<std::string> stateName = {})
        : worldId(worldId), stageId(stageId), stateName(std::move(stateName)) {}
    StageName(std::string stageType, int stageId) : stageType(std::move(stageType)), stageId(stageId) {}
    StageName(std::string worldType, int worldId, std::string stageType, int stageId,
              std::optional<std::string> stateName = {})
        : worldType(std::move(worldType)),
          worldId(worldId),
          stageType(std::move(stageType)),
          stageId(stageId),
          stateName(std::move(stateName)) {}

    std::optional<std::string> worldType;
    std::optional<int> worldId;
    std::optional<std::string> stageType;
    int stageId;
    std::optional<std::string> stateName;
};

class IStageEventHandler : public IEventHandler {
public:
    virtual void StartStage(const StageName& stage) = 0;
    virtual void CompleteStage(const StageName& stage, int score) = 0;
    virtual void FailStage(const StageName& stage) = 0;
};

class StageEventDelegator : public EventDelegator<IStageEventHandler> {
public:
    void StartStage(const StageName& stage) { Dispatch(&IStageEventHandler::StartStage, stage); }
    void CompleteStage(const StageName& stage, int score) {
        Dispatch(&IStageEventHandler::CompleteStage, stage, score);
    }
    void FailStage(const StageName& stage) { Dispatch(&IStageEventHandler::FailStage, stage); }

private:
    void TryAddGameAnalyticsHandler() override;
    void TryAddFirebaseHandler() override;
    void TryAddAdjust() override;
    void TryAddFunnel() override;
    void TryAddByteBrew() override;
};

}  // namespace Quillbarn::Core::AnalyticsV2::Delegator
