#pragma once

#include <map>

#include "engine/animation/Ease.hpp"
#include "game/dressing/data/DressData.hpp"
#include "game/dressing/styling/StepsStyle.hpp"
#include "game/presentation/navigation/ModalWithClosePopup.hpp"

namespace engine {
class ParticleSystem;
}

namespace trovelle {

class DressCharacter;
class StyleMeOption;
class StyleMeTab;

/// The player picks a neighbour's new clothes, one step after another. Accepting makes them the neighbour's
/// favourites, and the screen stays open on the result until it is closed.
class StyleMePopup : public ModalWithClosePopup {
public:
    /// What is put on at the first choice of a step.
    struct RemoveDressStep {
        std::string TabName;
        DressList removedData;

        DESCRIBED(RemoveDressStep);
    };

    void InitStyleMe(std::vector<StepsStyle> styles, std::string neighborID);
    void OnAcceptButton() override;
    void OnCloseButton() override;

    /// Raised once, when the popup is closed.
    Event<> onFinishStyle;

private:
    static constexpr int noChoice = -1;

    void Awake() override;
    void ShowTabs();
    void onSelectTabOption(int tabIndex);
    void OnNextButton();
    Task<> UpdateVisualSteps();
    void ScaleOptions(float scale, engine::Ease ease);
    void SetItems(const std::vector<std::string>& items);
    void OnSelectDress(Ref<DressData> dress);
    void OnSelectOption(Ref<StyleMeOption> option);
    void UpdateCurrentStepSelected();
    void ToggleAcceptButton(bool enabled);
    void ToggleNextButton(bool enabled);
    void Finish();
    void OnAdButton();
    Task<> StartOver();
    void PutOn(const DressList& dresses);
    DressList RemovalsOf(int step) const;
    bool IsLastStep() const { return currentStep + 1 >= std::ssize(currentStyles); }

    Ref<DressCharacter> dressCharacter;
    std::vector<Ref<StyleMeOption>> itemDisplays;
    DressList initialRemoved;
    DressList clearDatas;
    Ref<DressData> nudeData;
    Ref<engine::ParticleSystem> particleDress;
    std::vector<Ref<StyleMeTab>> buttonOptionTab;
    Ref<engine::Button> NextButton;
    Ref<engine::Button> AdButton;
    std::vector<RemoveDressStep> removeDressSteps;
    Ref<engine::Animator> outfitCheckBFD;
    std::string SFX_ChangeCloth;
    std::string SFX_DressingCategory;
    std::string SFX_AppearTap;
    std::vector<std::string> randomAnimReactions = {"emote_Happy", "ActivityPhoneSelfie",
                                                    "ActivityPhotoshotHappy", "ActivityPhotoshotNeutral"};

    std::string currentNeighbor;
    std::vector<StepsStyle> currentStyles;
    std::map<int, Ref<DressData>> currentDressCategory;
    std::vector<int> optionsSelected;
    int currentStep = 0;
    /// The last step has been reached.
    bool canClosePopup = false;
    bool finished = false;
    engine::Routine stepChange;
    engine::Routine restart;

    DESCRIBED(StyleMePopup);
};

} // namespace trovelle
