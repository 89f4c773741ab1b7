#pragma once

#include "game/Common.hpp"

namespace trovelle {

class NSceneController;

/// Something that comes with a scene and may steer how it loads.
class NSceneObject : public Component {
public:
    /// Gives the ids of the activities to force.
    virtual std::vector<int> OnSceneLoadStart(std::vector<int> forcedIds) { return forcedIds; }
    virtual void OnSceneLoadEnd(Ref<NSceneController> /*scene*/, const std::vector<int>& /*forcedIds*/) {}
    virtual bool StopAutomaticDiaries() const { return false; }
    virtual bool OnlyLoadOverwrittenActivities() const { return false; }

protected:
    void Awake() override;
    void OnDisable() override;

private:
    void OnSceneLoadStartBase(int sceneId, std::vector<int>& forcedIds);

    DESCRIBED(NSceneObject);
};

} // namespace trovelle
