#pragma once

#include "game/Common.hpp"

namespace trovelle {

class NSceneData;

/// The root of something that is made when its scene loads and goes when it is unloaded.
class NSceneRootObject : public Component {
public:
    Ref<NSceneData> SceneData() const { return sceneData; }
    void SetSceneData(Ref<NSceneData> scene) { sceneData = scene; }

private:
    Ref<NSceneData> sceneData;

    DESCRIBED(NSceneRootObject);
};

/// The root of a scene's fixed content.
class NGenericSceneRootObject : public NSceneRootObject {
    DESCRIBED(NGenericSceneRootObject);
};

} // namespace trovelle
