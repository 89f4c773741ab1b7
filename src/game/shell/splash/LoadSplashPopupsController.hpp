#pragma once

#include "game/core/generic/Singleton.hpp"

namespace trovelle {

class SplashScreenController;

/// Carries the studio splash's consent steps into the next scene, when the setup data asks for that.
class LoadSplashPopupsController : public Singleton<LoadSplashPopupsController> {
public:
    void Init(Ref<SplashScreenController> splash);
    void OnStartLoading() { startLoading = true; }
    /// Runs the steps if they were handed over, and then removes the studio's splash and itself.
    Task<> WaitToShowPopups();

private:
    Ref<SplashScreenController> splashScreenController;
    bool startLoading = false;

    DESCRIBED(LoadSplashPopupsController);
};

} // namespace trovelle
