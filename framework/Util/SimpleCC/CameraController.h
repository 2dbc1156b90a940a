#pragma once

#include "engine/Scene/Component.h"
#include "framework/Util/Animation/Progress.h"

namespace Quillbarn::Util::SimpleCC {

/// A camera pose, that of its own object, with a field of view in degrees.
class CameraInfo : public Engine::Component {
public:
    float FieldOfView() const { return _fieldOfView; }

private:
    float _fieldOfView = 60;
    ENGINE_FIELDS(CameraInfo, Component, _fieldOfView)
};

/// Moves the main camera between named poses. Of entries with the same key, the last holds.
class CameraController : public Engine::Component {
public:
    using CurveData = CurveInfo;

    struct CameraData {
        std::string Key;
        Engine::Ref<Engine::Object> Transform;
        Engine::Ref<CameraInfo> InfoCollector;  ///< Holds over `Transform`.
        ENGINE_RECORD(Key, Transform, InfoCollector)

        Engine::Object* Pose() const { return InfoCollector ? &InfoCollector->Object() : Transform.Get(); }
    };

    void CameraMoveToImmediate(const std::string& cameraKey);
    /// Goes to where the pose is now. Without the curve it goes there at once.
    void CameraMoveTo(const std::string& cameraKey, const std::string& curveType, float duration);
    const CameraData* GetCameraInfo(const std::string& key) const { return _cameraInfoSet.Find(key); }
    const CurveData* GetCurve(const std::string& type) const { return _curveInfoSet.Find(type); }

private:
    void OnCreate() override;

    std::vector<CameraData> _cameraInfos;
    std::vector<CurveData> _curveInfos;
    ENGINE_FIELDS(CameraController, Component, _cameraInfos, _curveInfos)

    Engine::OrderedMap<std::string, CameraData> _cameraInfoSet;
    Engine::OrderedMap<std::string, CurveData> _curveInfoSet;
    Engine::RoutineHandle _coMoveTo;
};

}  // namespace Quillbarn::Util::SimpleCC
