#pragma once

#include "engine/assets/AssetRef.hpp"
#include "game/narrative/catalogue/NActivityData.hpp"
#include "game/narrative/catalogue/RegionType.hpp"
#include "game/narrative/exclusions/NSceneExclusions.hpp"
#include "game/narrative/state/NSceneRuntimeData.hpp"
#include "game/presentation/camera/zones/CameraSettings.hpp"

namespace trovelle {

class NSceneController;
class NSceneObject;
class NSceneRootObject;

NAMED_ENUM(NSceneType, Basic);

/// A place of the story: what is always there, and the activities that can appear in it.
class NSceneData : public DataAsset {
public:
    /// The number before the "_" with which a name such as "009_Garden" begins; otherwise -1.
    static int GetIdFromSceneName(std::string_view sceneName);

    virtual NSceneType Type() const = 0;
    int Id() const { return GetIdFromSceneName(Name()); }
    std::string IdString() const;
    std::string DataName() const;
    RegionType OwnerRegion() const { return ownerRegion; }
    NSceneRuntimeData RuntimeData() const { return NSceneRuntimeData(Id()); }
    const NSceneExclusions& Exclusions() const { return exclusions; }
    const trovelle::CameraSettings& CameraSettings() const { return cameraSettings; }

    Ref<NSceneController> SceneController() const;
    const std::vector<engine::AssetRef<NSceneRootObject>>& SceneRootObjects() const {
        return sceneRootObjects;
    }
    const std::vector<engine::AssetRef<NSceneObject>>& SceneObjects() const { return sceneObjects; }

    /// In the order of their ids.
    trovelle::Activities Activities() const;
    /// Derived classes do not count.
    trovelle::Activities FindActivitiesOfSystemType(const std::type_info& type) const;

private:
    RegionType ownerRegion = RegionType::Zone_001_Mirel;
    NSceneExclusions exclusions;
    std::vector<engine::AssetRef<NSceneObject>> sceneObjects;
    trovelle::CameraSettings cameraSettings;
    engine::AssetRef<NSceneController> sceneController{"Prefabs/SceneController"};
    std::vector<engine::AssetRef<NSceneRootObject>> sceneRootObjects;

    DESCRIBED(NSceneData);
};

/// The only kind of scene.
class NBasicSceneData : public NSceneData {
public:
    NSceneType Type() const override { return NSceneType::Basic; }

    DESCRIBED(NBasicSceneData);
};

} // namespace trovelle
