#pragma once

#include "engine/flowchart/Block.hpp"
#include "engine/flowchart/dialog/SpokenText.hpp"

namespace engine {

/// What a script says of one answer in a menu.
struct MenuChoice {
    bool IsHidden() const {
        return (hideIfVisited && targetBlock && targetBlock->ExecutionCount() > 0) || hideThisOption.Value();
    }

    SpokenText text;
    Ref<Block> targetBlock;
    bool hideIfVisited = false;
    BooleanSource interactable = {true};
    BooleanSource hideThisOption;

    DESCRIBED(MenuChoice);
};

/// What every command that adds one answer to a menu has. Its block goes on at once.
class Menu : public Command, public MenuChoice {
public:
    Route GetRoute() const override { return {Route::Kind::Offers, {targetBlock}}; }
    void Validate(Problems& problems) const override { text.Validate(problems); }

    DESCRIBED(Menu);
};

} // namespace engine
