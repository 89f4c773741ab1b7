/*
 * Gives access to the managers of neighbours, their activities and the player's characters through
 * OneInScene. Inside these methods the accessor's name hides the type's, hence the trovelle:: in
 * the template argument.
 */
#include "game/neighbours/avatar/UserCharactersManager.hpp"
#include "game/neighbours/roster/NeighborsManager.hpp"
#include "game/neighbours/spots/NeighborActivitiesManager.hpp"
#include "game/shell/manager/MirelGameManager.hpp"
#include "game/shell/manager/OneInScene.hpp"

namespace trovelle {

Ref<NeighborActivitiesManager> MirelGameManager::NeighborActivitiesManager() {
    return OneInScene<trovelle::NeighborActivitiesManager>();
}

Ref<NeighborsManager> MirelGameManager::NeighborsManager() {
    return OneInScene<trovelle::NeighborsManager>();
}

Ref<UserCharactersManager> MirelGameManager::UserCharactersManager() {
    return OneInScene<trovelle::UserCharactersManager>();
}

} // namespace trovelle
