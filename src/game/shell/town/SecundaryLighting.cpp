/*
 * Scales a group of lights to the phase of the day and keeps a count, shared by the components of
 * this type, of how many are enabled. Enabling adds one and disabling takes one off, so the two
 * must stay paired. Only disabling raises the shared event, on which components that found too
 * many look again.
 */
#include "game/shell/town/SecundaryLighting.hpp"

#include "engine/Describe.hpp"
#include "engine/render/Light.hpp"
#include "game/shell/manager/MirelGameManager.hpp"

namespace trovelle {
namespace {

Global<int> currentActiveLights;
Global<Event<>> onUpdateLightCount;

void LogCount() {
    Log::Info("CALL UPDATE SECUNDARY LIGHT COUNT {}", *currentActiveLights);
}

} // namespace

DESCRIBE(SecundaryLighting, Component) {
    type.Field("lights", &SecundaryLighting::lights).Required();
    type.Field("disableOnDay", &SecundaryLighting::disableOnDay);
}

void SecundaryLighting::OnEnable() {
    ++*currentActiveLights;
    onUpdateLightCount->Add(this, &SecundaryLighting::OnLightCountChanged);
    LogCount();
}

void SecundaryLighting::Start() {
    // The list must not be empty, as at(0) throws. The first light's intensity serves them all: a
    // base of 0.8 in a phase of 0.5 gives each 0.4.
    currentLightBase = lights.at(0)->Intensity();
    disableLight = *currentActiveLights > MAX_LIGHTCOUNT;
    if (const auto cycle = MirelGameManager::DayNightCycleManager()) {
        cycle->OnChangePhase.Add(this, &SecundaryLighting::OnPhase);
        if (cycle->CurrentPhase()) {
            OnPhase(*cycle->CurrentPhase());
        }
    }
}

void SecundaryLighting::OnDisable() {
    // Unsubscribed before the raise, so that it does not answer its own leaving.
    onUpdateLightCount->Remove(this, &SecundaryLighting::OnLightCountChanged);
    --*currentActiveLights;
    onUpdateLightCount->Raise();
}

void SecundaryLighting::OnPhase(const DayPhase& phase) {
    const bool on = !(phase.IsDay() && disableOnDay);
    for (const auto& light : lights) {
        light->SetIntensity(phase.secondaryIntensity * currentLightBase);
        light->SetEnabled(on);
        light->SetActive(on);
    }
}

void SecundaryLighting::OnLightCountChanged() {
    if (!disableLight) {
        return;
    }
    disableLight = *currentActiveLights > MAX_LIGHTCOUNT;
    for (const auto& light : lights) {
        light->SetActive(!disableLight);
    }
    LogCount();
}

} // namespace trovelle
