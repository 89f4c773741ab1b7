#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Ref.hpp"

namespace engine {

/// Tells whether some work is no longer wanted. A default token is never cancelled.
class CancellationToken {
public:
    /// Cancelled once the object is destroyed.
    static CancellationToken WhileAlive(Handle object);

    bool IsCancelled() const;

private:
    friend class CancellationSource;
    struct State;

    std::shared_ptr<State> state;
};

/// Cancels the tokens that it hands out. Copies of a source share one state.
class CancellationSource {
public:
    CancellationSource();
    /// A source that also counts as cancelled when any of these tokens is.
    static CancellationSource Linked(std::vector<CancellationToken> tokens);

    void Cancel();
    bool IsCancelled() const { return token.IsCancelled(); }
    CancellationToken Token() const { return token; }
    /// Cancels what was handed out so far and gives a fresh token, for work that replaces the work before.
    CancellationToken Renew();

private:
    CancellationToken token;
};

} // namespace engine
