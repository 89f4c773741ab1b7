#pragma once

#include "engine/base/Json.hpp"
#include "game/narrative/catalogue/FocusSettings.hpp"
#include "game/narrative/exclusions/NNarrativeActivityExclusions.hpp"

namespace trovelle {

class NActivityController;
class NSceneData;

NAMED_ENUM(NActivityType, Basic = 0, Character = 1, Actor = 3, Background = 4, CharacterActor = 9, Idol = 10,
           Fan = 11, WorldPivot = 12);

/// One thing that can appear in a scene, with its rules and the template that shows it.
/// Its id is its scene's times 1000, plus a number of its own.
class NActivityData : public DataAsset {
public:
    static constexpr int idsPerScene = 1000;
    /// Every activity under this folder belongs to the catalogue.
    static constexpr std::string_view folder = "activities";

    static int SceneIdOf(int activityId);

    virtual NActivityType Type() const = 0;
    int Id() const { return id; }
    int LocalId() const { return id % idsPerScene; }
    /// The asset's name, unless another is given.
    std::string DataName() const { return dataName.empty() ? Name() : dataName; }
    std::string FullDataName() const;
    Ref<NSceneData> Scene() const;
    const NNarrativeActivityExclusions& ExclusionDependencies() const { return exclusions; }
    /// The template's controller, loaded on first use; empty when the activity has none.
    Ref<NActivityController> ActivityController();
    /// What that template is made from; null when there is none.
    engine::Json ControllerDocument() const;

    bool Interactable() const { return interactable; }
    const trovelle::FocusSettings& FocusSettings() const { return focusSettings; }
    float FocusZoomPercent() const { return focusZoomPercent; }
    trovelle::FocusAxis FocusAxis() const { return focusAxis; }
    trovelle::FocusAxis FocusResetAxis() const { return focusResetAxis; }

    void Validate(engine::Problems& problems) const override;

protected:
    void OnLoaded() override;

private:
    int id = 0;
    std::string dataName;
    trovelle::FocusSettings focusSettings;
    NNarrativeActivityExclusions exclusions;
    /// A template's path, or a template written in place.
    engine::Json controller;
    bool interactable = false;
    float focusZoomPercent = 50;
    trovelle::FocusAxis focusAxis = trovelle::FocusAxis::Everything;
    trovelle::FocusAxis focusResetAxis = trovelle::FocusAxis::Everything;

    DESCRIBED(NActivityData);
};

/// An activity that is nothing more than its template.
class NBasicActivityData : public NActivityData {
public:
    NActivityType Type() const override { return NActivityType::Basic; }

    DESCRIBED(NBasicActivityData);
};

} // namespace trovelle
