/*
 * Answers on demand whether work is still wanted. Sources and tokens share one state through a
 * pointer, so a cancel shows in each copy, and nobody is called back.
 */
#include "engine/scene/Cancellation.hpp"

#include <algorithm>

namespace engine {

struct CancellationToken::State {
    bool cancelled = false;
    Handle lifetime;
    std::vector<CancellationToken> linked;
};

CancellationToken CancellationToken::WhileAlive(Handle object) {
    CancellationToken token = CancellationSource().Token();
    token.state->lifetime = object;
    return token;
}

bool CancellationToken::IsCancelled() const {
    if (!state) {
        return false;
    }
    // A lifetime that was never set does not cancel; only one that was set and is now gone does.
    return state->cancelled || (state->lifetime.WasSet() && !state->lifetime) ||
           std::ranges::any_of(state->linked, &CancellationToken::IsCancelled);
}

CancellationSource::CancellationSource() {
    token.state = std::make_shared<CancellationToken::State>();
}

CancellationSource CancellationSource::Linked(std::vector<CancellationToken> tokens) {
    CancellationSource source;
    source.token.state->linked = std::move(tokens);
    return source;
}

void CancellationSource::Cancel() {
    token.state->cancelled = true;
}

CancellationToken CancellationSource::Renew() {
    // This comes before the replacement, which drops this source's hold on the old state.
    Cancel();
    *this = CancellationSource();
    return token;
}

} // namespace engine
