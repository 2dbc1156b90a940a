#pragma once

#include "engine/Core/Enum.h"
#include "engine/Render/VolumeComponent.h"

namespace Norvel {

enum class SceneOutlineDebugMode { Off, Depth, Normal, DepthAndNormal };
ENGINE_ENUM(SceneOutlineDebugMode, Off, Depth, Normal, DepthAndNormal)

enum class SceneOutlineDepthSample { FiveTiles, NineTiles };
ENGINE_ENUM(SceneOutlineDepthSample, FiveTiles, NineTiles)

using SceneOutlineDebugModeParameter = Engine::VolumeParameter<SceneOutlineDebugMode>;
using SceneOutlineDepthSampleParameter = Engine::VolumeParameter<SceneOutlineDepthSample>;

/// The outline's settings in a volume. Thicknesses are pixels of a screen 720 wide, and near and far depths are
/// fractions of the camera's far clip distance. An edge shows where (difference * multiplier) ^ bias reaches the
/// threshold; the difference is metres of depth, or runs from 0 to 1 between equal and opposite normals.
class SceneOutline : public Engine::VolumeComponent {
    using BoolParameter = Engine::VolumeParameter<bool>;
    using FloatParameter = Engine::VolumeParameter<float>;
    using ColorParameter = Engine::VolumeParameter<Engine::Color>;
    using enum Engine::VolumeParameterBase::Override;

public:
    BoolParameter standaloneActive{*this, true};
    /// Use debug mode to see outlines only
    SceneOutlineDebugModeParameter debugMode{*this, SceneOutlineDebugMode::Off};
    /// Color of outline
    ColorParameter outlineColor{*this, Engine::Colors::Black, Overrides};
    /// Thickness to both Depth and Normal outlines
    FloatParameter outlineThickness{*this, 1.f, Overrides};

    /// At closer distance, the outline thickness will be boosted a little
    BoolParameter enableClosenessBoost{*this, false};
    /// Extra boosted thickness at close range
    FloatParameter closenessBoostThickness{*this, 1.f, Inherits, 0.01f, 5.f};
    /// The near depth where boost will be 1
    FloatParameter closenessBoostNear{*this, 0.3f, Inherits, 0.f, 1.f};
    /// The far depth where boost will be 0
    FloatParameter closenessBoostFar{*this, 0.7f, Inherits, 0.01f, 1.f};

    /// At further distance, the outline strength will be reduced, 0 at the farthest
    BoolParameter enableDistanceFade{*this, true, Overrides};
    /// The near depth where fade started as 1
    FloatParameter distanceFadeNear{*this, 0.15f, Overrides, 0.f, 1.f};
    /// The far depth where the fade reaches 0 and no outline is left
    FloatParameter distanceFadeFar{*this, 0.6f, Overrides, 0.01f, 1.f};

    /// Depth Sample Type
    SceneOutlineDepthSampleParameter depthSampleType{*this, SceneOutlineDepthSample::FiveTiles};
    /// Thickness of depth outline
    FloatParameter depthThickness{*this, 1.f, Overrides};
    /// Multiplier of the depth outline strength
    FloatParameter depthMultiplier{*this, 1.f, Overrides};
    /// Bias of the depth outline strength
    FloatParameter depthBias{*this, 1.f, Overrides};
    /// Threshold of the depth outline, sample result lower than threshold will be ignored
    FloatParameter depthThreshold{*this, 0.1f, Overrides, 0.f, 1.f};
    /// Threshold to remap the NineTiles depth result
    FloatParameter depth9TilesThreshold{*this, 0.5f, Overrides, 0.f, 1.f};
    /// A bottom height to fix a weird effect in NineTiles sample
    FloatParameter depth9TilesBottomFix{*this, 0.005f, Overrides, 0.f, 0.1f};

    /// Thickness of Normal
    FloatParameter normalThickness{*this, 1.f, Overrides};
    /// Noraml check direction instead raw values, directions will be calculated into angles to check the difference
    BoolParameter normalCheckDirection{*this, true, Overrides};
    /// Multiplier of the normal outline strength
    FloatParameter normalMultiplier{*this, 5.f, Overrides};
    /// Bias of the normal outline strength
    FloatParameter normalBias{*this, 10.f, Overrides};
    /// Threshold of the normal outline, sample result lower than threshold will be ignored
    FloatParameter normalThreshold{*this, 0.3f, Overrides, 0.f, 1.f};
    /// Best practice is to normal outline only for lowploy scense, if for high poly and normal texture object it will
    /// appear weirdly
    BoolParameter enableNormalOutline{*this, true, Overrides};

    bool IsActive() const override { return standaloneActive.Value(); }
    bool IsTileCompatible() const override { return true; }
    std::unique_ptr<VolumeComponent> MakeDefault() const override;

private:
    ENGINE_FIELDS(SceneOutline, VolumeComponent, standaloneActive, debugMode, outlineColor, outlineThickness,
                  enableClosenessBoost, closenessBoostThickness, closenessBoostNear, closenessBoostFar,
                  enableDistanceFade, distanceFadeNear, distanceFadeFar, depthSampleType, depthThickness,
                  depthMultiplier, depthBias, depthThreshold, depth9TilesThreshold, depth9TilesBottomFix,
                  normalThickness, normalCheckDirection, normalMultiplier, normalBias, normalThreshold,
                  enableNormalOutline)
};

}  // namespace Norvel
