#!/usr/bin/env bash
# The layering check must catch an include up a layer, a leaked library and a cycle, also through relative names.
set -euo pipefail
cd "$(dirname "$0")/../.."

if report=$(tools/check-layers tests/tools/layers 2>&1); then
    echo "The layering check passed a tree with faults"
    exit 1
fi
for expected in "engine/base/Low.hpp includes game/High.hpp, which lies above it" \
                "game/High.hpp includes SDL.h, which belongs in engine/device/" \
                "headers include each other: engine/base/"; do
    if ! grep -qF "$expected" <<<"$report"; then
        echo "Missing: $expected"
        echo "$report"
        exit 1
    fi
done
tools/check-layers
