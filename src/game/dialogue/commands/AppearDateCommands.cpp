/*
 * Flowchart commands that read, move or forget the dates between which activities may appear, and
 * one that ends a forced wait. The four that deal with a start or an end share AppearDateCommand,
 * which finds the activity's rules, hands them to Apply and then lets the block go on. Each setter
 * replaces one end of the span and writes the other back as it was. An open end is expressed by
 * the lowest or highest date there is.
 */
#include "engine/Describe.hpp"
#include "engine/assets/Validation.hpp"
#include "engine/device/Preferences.hpp"
#include "engine/flowchart/Command.hpp"
#include "game/narrative/catalogue/NActivityDatabase.hpp"
#include "game/narrative/state/NActivitiesAppearDates.hpp"
#include "game/narrative/state/NSceneRuntimeData.hpp"
#include "game/narrative/state/OverwrittenWaitActivity.hpp"

namespace trovelle {

using engine::DateTime;

/// Reads or changes the span of time in which one activity may appear.
class AppearDateCommand : public engine::Command {
public:
    // OnEnter relies on the id naming a real activity, so an id that names none is reported here.
    void Validate(engine::Problems& problems) const override {
        if (!NActivityDatabase::GetActivityById(activityId)) {
            problems.Add("there is no activity {}", activityId);
        }
    }

protected:
    // Called once on each entry. The block goes on as soon as this returns, so the work has to be
    // finished by then.
    virtual void Apply(const NActivityExclusions& rules) = 0;

    int activityId = 0;
    // The getters write their result here. The setters read it, and just in Custom mode.
    engine::Source<DateTime> sourceVariable;

private:
    void OnEnter() override {
        Apply(NActivityDatabase::GetActivityById(activityId)->ExclusionDependencies());
        Continue();
    }

    DESCRIBED(AppearDateCommand);
};

DESCRIBE(AppearDateCommand, engine::Command) {
    type.Field("activityId", &AppearDateCommand::activityId).Required();
    type.Field("sourceVariable", &AppearDateCommand::sourceVariable);
}

/// Writes the span's start into the variable.
class GetActivityStartAppearDate : public AppearDateCommand {
    void Apply(const NActivityExclusions& rules) override {
        sourceVariable.SetValue(rules.AppearDateRange().StartDate());
    }

    DESCRIBED(GetActivityStartAppearDate);
};

DESCRIBE(GetActivityStartAppearDate, AppearDateCommand) {}

/// Writes the span's end into the variable.
class GetActivityEndAppearDate : public AppearDateCommand {
    void Apply(const NActivityExclusions& rules) override {
        sourceVariable.SetValue(rules.AppearDateRange().EndDate());
    }

    DESCRIBED(GetActivityEndAppearDate);
};

DESCRIBE(GetActivityEndAppearDate, AppearDateCommand) {}

/// Lets the activity appear from now on, from the variable's date, or never again.
class SetActivityStartAppearDate : public AppearDateCommand {
public:
    NESTED_ENUM(AppearMode, Always, Custom, NeverAgain);

private:
    void Apply(const NActivityExclusions& rules) override {
        // The span is set as a whole, so the present end is read and passed back to keep it.
        rules.SetAppearDateRange({StartDate(), rules.AppearDateRange().EndDate()});
        if (showAlertDialog) {
            // Both entries belong to one activity: for id 12 they are "DialogAlert-12" and
            // "DialogAlertDate-12". They are written in each mode, NeverAgain included, unless
            // showAlertDialog is off.
            engine::Preferences::SetInt(fmt::format("DialogAlert-{}", activityId), 1);
            engine::Preferences::SetString(fmt::format("DialogAlertDate-{}", activityId),
                                           DateTime::MinValue().ToString());
        }
        // Moving the start does not touch the scene's list of priority activities, so the activity
        // is taken off it separately.
        if (mode == AppearMode::NeverAgain) {
            NSceneRuntimeData(NActivityData::SceneIdOf(activityId)).RemovePriorityActivities({activityId});
        }
    }

    // Always starts at the lowest date, so no present date is too early. NeverAgain starts at the
    // highest, which the present does not reach.
    DateTime StartDate() const {
        if (mode == AppearMode::Custom) {
            return sourceVariable.Value();
        }
        return mode == AppearMode::Always ? DateTime::MinValue() : DateTime::MaxValue();
    }

    AppearMode mode = AppearMode::Always;
    bool showAlertDialog = true;

    DESCRIBED(SetActivityStartAppearDate);
};

DESCRIBE(SetActivityStartAppearDate, AppearDateCommand) {
    type.Field("mode", &SetActivityStartAppearDate::mode);
    type.Field("showAlertDialog", &SetActivityStartAppearDate::showAlertDialog);
}

/// Lets the activity appear for ever, or until the variable's date.
class SetActivityEndAppearDate : public AppearDateCommand {
public:
    NESTED_ENUM(AppearMode, Always, Custom);

private:
    void Apply(const NActivityExclusions& rules) override {
        // Without Custom the end is the highest date, which leaves the span open, and the variable
        // is not read.
        const DateTime end = mode == AppearMode::Custom ? sourceVariable.Value() : DateTime::MaxValue();
        rules.SetAppearDateRange({rules.AppearDateRange().StartDate(), end});
    }

    AppearMode mode = AppearMode::Always;

    DESCRIBED(SetActivityEndAppearDate);
};

DESCRIBE(SetActivityEndAppearDate, AppearDateCommand) {
    type.Field("mode", &SetActivityEndAppearDate::mode);
}

/// Forgets the spans of these activities.
class ResetAppearDate : public engine::Command {
    void OnEnter() override {
        // Unlike the commands above, this takes a list of ids. It removes the date set for each
        // one rather than writing a new span.
        std::ranges::for_each(activityId, NActivitiesAppearDates::RemoveSetDate);
        Continue();
    }

    std::vector<int> activityId;

    DESCRIBED(ResetAppearDate);
};

DESCRIBE(ResetAppearDate, engine::Command) {
    type.Field("activityId", &ResetAppearDate::activityId).Required();
}

/// Ends the wait that an activity has forced on the player, whichever it is.
class ResetOverwrittenWaitActivity : public engine::Command {
    void OnEnter() override {
        // Takes no id, as the reset is not tied to one activity.
        OverwrittenWaitActivity::ResetData();
        Continue();
    }

    DESCRIBED(ResetOverwrittenWaitActivity);
};

DESCRIBE(ResetOverwrittenWaitActivity, engine::Command) {}

} // namespace trovelle
