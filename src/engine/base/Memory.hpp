#pragma once

namespace engine {

/// Has the allocator hand every large block back to the system as soon as it is freed. A decoded picture is
/// megabytes, and pictures are decoded on several threads; by default each freed block raises the size from
/// which blocks are handed back, and the allocator keeps them for later, so that a long session that draws
/// grows by hundreds of megabytes that it never uses again. Call it once, first thing.
void HandBackLargeBlocks();

} // namespace engine
