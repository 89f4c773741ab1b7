#include "engine/Describe.hpp"
#include "engine/flowchart/Flowchart.hpp"

namespace engine {

/// Runs another block: in place of this one, before it goes on, or beside it.
class CallBlock final : public Command {
public:
    NESTED_ENUM(Mode, Stop, Continue, WaitUntilFinished);

    Route GetRoute() const override {
        return {mode == Mode::Stop ? Route::Kind::Leaves : Route::Kind::GoesOn, {targetBlock}};
    }

private:
    void OnEnter() override {
        if (mode == Mode::Stop) {
            ParentBlock().HandOverTo(*targetBlock);
        } else if (mode == Mode::Continue) {
            targetBlock->Execute();
            Continue();
        } else if (!targetBlock->Execute({this, &Command::Continue})) {
            Continue();
        }
    }

    Ref<Block> targetBlock;
    Mode mode = Mode::Stop;

    DESCRIBED(CallBlock);
};

DESCRIBE(CallBlock, Command) {
    type.Field("targetBlock", &CallBlock::targetBlock).Required();
    type.Field("mode", &CallBlock::mode);
}

/// Ends its block here.
class StopBlock final : public Command {
public:
    Route GetRoute() const override { return {Route::Kind::Leaves}; }

private:
    void OnEnter() override { ParentBlock().Stop(); }

    DESCRIBED(StopBlock);
};

DESCRIBE(StopBlock, Command) {}

/// Lets some seconds of game time pass.
class WaitSeconds final : public Command {
    void OnEnter() override { ContinueAfter(duration.Value()); }

    FloatSource duration;

    DESCRIBED(WaitSeconds);
};

DESCRIBE(WaitSeconds, Command) {
    type.Field("duration", &WaitSeconds::duration).Required();
}

/// Calls a described method, as a button does.
class InvokeMethod final : public Command {
    void OnEnter() override {
        call.Invoke();
        Continue();
    }

    AuthoredCall call;

    DESCRIBED(InvokeMethod);
};

DESCRIBE(InvokeMethod, Command) {
    type.Field("call", &InvokeMethod::call).Required();
}

} // namespace engine
