#pragma once

#include "game/Common.hpp"

namespace trovelle {

class NStageController;

/// What the narrative engine needs of a game manager: it prepares the scene switch and loads scenes by id.
class NGameManager : public Component {
public:
    static Ref<NGameManager> Instance();
    static Ref<NStageController> StageController();

    virtual void LoadSceneByID(int id);
    /// Reloads the current scene if its hour has run out, and says whether it did.
    bool CheckForSceneReload();

protected:
    void Awake() override;

private:
    DESCRIBED(NGameManager);
};

} // namespace trovelle
