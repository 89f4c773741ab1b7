/*
 * Gathers polygons as indexed triangles and joins neighbours that share settings and texture into
 * one call. Settings are chosen first and then hold for each polygon added, and a flag remembers
 * whether the last call already carries them, which spares comparing them per polygon.
 */
#include "engine/render/gl/Batch.hpp"

namespace engine {
namespace {

// Growing may move the storage, so a pointer from an earlier call is void after the next one.
template <class T>
T* Extend(std::vector<T>& storage, size_t& used, size_t more) {
    used += more;
    if (used > storage.size()) {
        storage.resize(used * 2);
    }
    return storage.data() + used - more;
}

} // namespace

void Batch::Clear() {
    vertexCount = 0;
    indexCount = 0;
    calls.clear();
    lastCallHasSettings = false;
}

Batch::Mark Batch::Marked() const {
    return {vertexCount, indexCount,         calls.size(), calls.empty() ? 0 : calls.back().indexCount,
            settings,    lastCallHasSettings};
}

void Batch::GoBackTo(const Mark& mark) {
    vertexCount = mark.vertexCount;
    indexCount = mark.indexCount;
    calls.resize(mark.callCount);
    if (!calls.empty()) {
        // Polygons added after the mark may have joined this call, so cutting the list alone would
        // leave their indices in it.
        calls.back().indexCount = mark.lastCallIndexCount;
    }
    settings = mark.settings;
    lastCallHasSettings = mark.lastCallHasSettings;
}

void Batch::Use(const DrawSettings& newSettings) {
    settings = newSettings;
    lastCallHasSettings = !calls.empty() && calls.back().settings == settings;
}

void Batch::ClearStencil() {
    calls.push_back({.settings = {.stencil = Stencil::Clear}});
    // The next polygon must open a new call, so that it is drawn after the clearing.
    lastCallHasSettings = false;
}

Vertex* Batch::AddPolygon(uint32_t texture, size_t cornerCount) {
    if (!lastCallHasSettings || calls.back().texture != texture) {
        calls.push_back({settings, texture, indexCount});
        lastCallHasSettings = true;
    }
    const auto first = static_cast<uint32_t>(vertexCount);
    // Triangles fan out from the first corner: 5 corners give 9 indices, (0, 1, 2), (0, 2, 3) and
    // (0, 3, 4).
    const size_t added = (cornerCount - 2) * 3;
    uint32_t* index = Extend(indices, indexCount, added);
    for (uint32_t corner = 2; corner < cornerCount; ++corner) {
        *index++ = first;
        *index++ = first + corner - 1;
        *index++ = first + corner;
    }
    calls.back().indexCount += added;
    return Extend(vertices, vertexCount, cornerCount);
}

} // namespace engine
