#!/usr/bin/env bash
# The rules check must catch a coroutine that keeps a reference or a view or captures, and a class with no sentence,
# and nothing in the cases beside them that keep the rules.
set -euo pipefail
cd "$(dirname "$0")/../.."

if report=$(tools/check-rules tests/tools/rules 2>&1); then
    echo "The rules check passed a tree with faults"
    exit 1
fi
expected="game/Classes.hpp:5: class Unexplained has no /// sentence above it
game/Classes.hpp:22: class Blank has no /// sentence above it
game/Classes.hpp:24: class Aligned has no /// sentence above it
game/Coroutines.hpp:8: a coroutine takes 'const Route& route' by reference
game/Coroutines.hpp:16: a coroutine lambda captures [this]; give it parameters by value
game/Coroutines.hpp:25: a coroutine takes 'Route&& route' by reference
game/Coroutines.hpp:29: a coroutine takes 'std::string_view name', a view of what may be gone when it resumes
game/Coroutines.hpp:29: a coroutine takes 'std::span<const int> steps', a view of what may be gone when it resumes
game/Coroutines.hpp:29: a coroutine takes 'Player* player', a view of what may be gone when it resumes"
if [ "$report" != "$expected" ]; then
    echo "Expected:"
    echo "$expected"
    echo "Found:"
    echo "$report"
    exit 1
fi
tools/check-rules
