#pragma once

#include "engine/base/DateTime.hpp"
#include "engine/base/OrderedMap.hpp"
#include "engine/ui/widgets/Button.hpp"
#include "game/Common.hpp"

namespace engine {
class Block;
class Text;
} // namespace engine

namespace trovelle {

/// What a MenuDialogButton stands for.
struct MenuDialogConfiguration {
    std::string cost;
    Callback<> call;
    Ref<engine::Block> commandParentBlock;
    Ref<engine::Block> dialogActionTargetBlock;
    std::string questionText;
};

/// An option's button that reports what was asked, what was answered and how long that took.
class MenuDialogButton : public engine::Button {
public:
    using Parameters = engine::OrderedMap<std::string, std::string>;

    /// With the event's name, and the block that offered the option.
    static inline Global<Event<const std::string&, Ref<engine::Block>, const Parameters&>> onButtonPress;

    /// From now on a click does nothing but report and make the configuration's call.
    void ConfigMenuButton(MenuDialogConfiguration configuration);

private:
    void MenuDialogButtonOnClick();

    Ref<engine::Text> title;
    std::string menuType = "Normal";

    MenuDialogConfiguration config;
    engine::DateTime configTime;

    DESCRIBED(MenuDialogButton);
};

} // namespace trovelle
