#pragma once

// The two kinds that decide how sprites sort, named for headers that hold them by reference only.
namespace engine {
class SortingGroup;
class SpriteRenderer;
} // namespace engine
