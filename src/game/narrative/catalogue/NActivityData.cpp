/*
 * Ties an activity to its scene through its id, and to the template that shows it. At the bottom
 * is ControllerDocument, which turns the authored controller field into a template document; these
 * documents are gathered under the activities' ids, and ActivityController later loads the one
 * with its own id and hands it the activity. Validation walks the same path to check that the
 * scene, the id and the controller agree.
 */
#include "game/narrative/catalogue/NActivityData.hpp"

#include "engine/Describe.hpp"
#include "engine/assets/Validation.hpp"
#include "game/narrative/catalogue/NActivityDatabase.hpp"
#include "game/narrative/controllers/NActivityController.hpp"

namespace trovelle {
namespace {

using engine::Json;

constexpr const char* templateFolder = "Prefabs/Activities";

// Activities may share what their templates use, but each has a template of its own that knows its activity.
Json DeriveControllerTemplates() {
    Json templates = Json::Object();
    for (const auto& activity : NActivityDatabase::GetAllActivities()) {
        // Activities without a controller get no entry. The id as text is the key because
        // ActivityController builds its load path from the same id.
        if (Json document = activity->ControllerDocument(); !document.IsNull()) {
            templates.Set(std::to_string(activity->Id()), std::move(document));
        }
    }
    return templates;
}

const engine::DerivedAssets controllerTemplates(templateFolder, DeriveControllerTemplates);

} // namespace

DESCRIBE(NActivityData, DataAsset) {
    type.Field("id", &NActivityData::id).Required();
    type.Field("dataName", &NActivityData::dataName);
    type.Field("focusSettings", &NActivityData::focusSettings);
    type.Field("exclusions", &NActivityData::exclusions);
    type.Field("controller", &NActivityData::controller);
    type.Field("interactable", &NActivityData::interactable);
    type.Field("focusZoomPercent", &NActivityData::focusZoomPercent);
    type.Field("focusAxis", &NActivityData::focusAxis);
    type.Field("focusResetAxis", &NActivityData::focusResetAxis);
}

DESCRIBE(NBasicActivityData, NActivityData) {}

void NActivityData::OnLoaded() {
    // The rules are held by value and need to know their owner, which can only be set once the
    // activity itself is loaded.
    exclusions.activityData = this;
}

int NActivityData::SceneIdOf(int activityId) {
    // Activity 12007 belongs to scene 12. Rounding down sends -1 to scene -1, where integer
    // division would give scene 0.
    return static_cast<int>(std::floor(static_cast<double>(activityId) / idsPerScene));
}

std::string NActivityData::FullDataName() const {
    return fmt::format("({}) {}", id, DataName());
}

Ref<NSceneData> NActivityData::Scene() const {
    return NActivityDatabase::GetSceneById(SceneIdOf(id));
}

Ref<NActivityController> NActivityData::ActivityController() {
    const auto found = engine::Assets::Load<NActivityController>(fmt::format("{}/{}", templateFolder, id));
    if (found) {
        // The template must know its activity before a copy is made, because GenerateInstance uses
        // up items only when the data is set.
        found->SetData(this);
    }
    return found;
}

Json NActivityData::ControllerDocument() const {
    // A plain path becomes an object with "use", so both ways of writing a controller end up in
    // one form. A null controller is not an object, so it passes through without a name; a name
    // already written in the template is kept.
    Json document = controller.IsText() ? Json::Object({{"use", controller}}) : controller;
    if (document.IsObject() && !document.Find("name")) {
        document.Set("name", DataName());
    }
    return document;
}

void NActivityData::Validate(engine::Problems& problems) const {
    if (!Scene()) {
        problems.Add("there is no scene {}", SceneIdOf(id));
    } else if (NActivityDatabase::GetActivityById(id) != this) {
        // The lookup returns the first activity with this id, so of two with the same id only the
        // later one is reported.
        problems.Add("its id {} is taken, or it lies outside \"{}\"", id, folder);
    } else if (!controller.IsNull() && !NActivityDatabase::GetActivityById(id)->ActivityController()) {
        problems.Add("its controller has no NActivityController at its root");
    }
}

} // namespace trovelle
