/*
 * Gives flowcharts two delayed commands: one calls a described method on a component in the scene,
 * the other triggers or finishes a tutorial step. Their shared base lets the flowchart continue on
 * entry and runs the action in a coroutine of its own. The commands that follow therefore can't
 * count on the action having happened.
 */
#include "engine/Describe.hpp"
#include "engine/assets/Validation.hpp"
#include "engine/flowchart/Command.hpp"
#include "engine/scene/Scenes.hpp"
#include "game/tutorials/blocks/TutorialManager.hpp"

namespace trovelle {

/// Lets its block go on at once, and acts after a delay.
class DelayedCommand : public engine::Command {
    virtual void Act() = 0;

    void OnEnter() override {
        Continue();
        Spawn(WaitAndAct());
    }

    Task<> WaitAndAct() {
        if (delay != 0) {
            co_await engine::Seconds(delay);
        }
        Act();
    }

    float delay = 0;

    DESCRIBED(DelayedCommand);
};

DESCRIBE(DelayedCommand, engine::Command) {
    type.Field("delay", &DelayedCommand::delay);
}

/// Calls a described method of the scene's first component of a type.
class CallTutorialBlockFunction : public DelayedCommand {
public:
    void Validate(engine::Problems& problems) const override {
        if (!Method()) {
            problems.Add("there is no method {}.{} without parameters", blockType, blockFunction);
        }
    }

private:
    const engine::MethodInfo* Method() const {
        const auto* type = engine::TypeInfo::Find(blockType);
        const auto* method = type ? type->FindMethod(blockFunction) : nullptr;
        // A method with parameters counts as missing, since Act passes an empty argument list.
        return method && method->parameters.empty() ? method : nullptr;
    }

    void Act() override {
        const auto* method = Method();
        for (const auto& component : engine::FindAllInScene<Component>()) {
            Component& candidate = *component;
            // Applied to a reference, typeid gives the component's actual class and not just
            // Component.
            const auto* type = engine::TypeInfo::Find(typeid(candidate));
            // The method is tested first: it can only have been found if blockType names a known
            // type, so the result of Find may be dereferenced.
            if (method && type && type->IsA(engine::TypeInfo::Find(blockType)->Id())) {
                // The cast to void* yields the start of the whole object, from which CastTo
                // reaches the class that owns the method, which may be a base.
                method->invoke(type->CastTo(*method->ownerType, dynamic_cast<void*>(&candidate)), {});
                return;
            }
        }
        Log::Error("There's no object in the scene of the type {}", blockType);
    }

    std::string blockType;
    std::string blockFunction;

    DESCRIBED(CallTutorialBlockFunction);
};

DESCRIBE(CallTutorialBlockFunction, DelayedCommand) {
    type.Field("blockType", &CallTutorialBlockFunction::blockType).Required();
    type.Field("blockFunction", &CallTutorialBlockFunction::blockFunction).Required();
}

/// Triggers or finishes a step of the tutorial.
class SetTutorialBlockState : public DelayedCommand {
public:
    NESTED_ENUM(BlockState, Trigger, Finish);

private:
    void Act() override {
        if (state == BlockState::Trigger) {
            // Goes straight to the step, so unlike TutorialManager::Trigger it doesn't wait for
            // another running step.
            TutorialManager::Block(key).Trigger();
        } else {
            TutorialManager::Finish(key);
        }
    }

    TutorialKeys key = TutorialKeys::None;
    BlockState state = BlockState::Trigger;

    DESCRIBED(SetTutorialBlockState);
};

DESCRIBE(SetTutorialBlockState, DelayedCommand) {
    type.Field("key", &SetTutorialBlockState::key).Required();
    type.Field("state", &SetTutorialBlockState::state);
}

} // namespace trovelle
