/*
 * Finds a menu window in three steps: by name if one is given, otherwise the one already in the
 * scene, otherwise the default of NarrativeAssets.
 */
#include "game/dialogue/menu/ZeltMenuDialog.hpp"

#include "engine/Describe.hpp"
#include "engine/scene/Scenes.hpp"
#include "game/dialogue/NarrativeAssets.hpp"

namespace trovelle {

DESCRIBE(ZeltMenuDialog, engine::MenuDialog) {}

Ref<ZeltMenuDialog> ZeltMenuDialog::Select(const std::string& name) {
    if (!name.empty()) {
        return NarrativeAssets::GetMenuDialog(name);
    }
    const auto shown = engine::FindInScene<ZeltMenuDialog>();
    return shown ? shown : NarrativeAssets::GetMenuDialog("_DefaultMenu_");
}

} // namespace trovelle
