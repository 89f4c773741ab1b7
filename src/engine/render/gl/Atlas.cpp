#include "engine/render/gl/Atlas.hpp"

#include <GLES3/gl3.h>

#include "engine/base/ThreadTime.hpp"
#include "engine/render/Bitmap.hpp"
#include "engine/render/gl/AtlasPage.hpp"
#include "engine/render/gl/AtlasPixels.hpp"
#include "engine/render/gl/Texture.hpp"

#include <algorithm>
#include <atomic>
#include <functional>
#include <limits>
#include <numeric>
#include <span>
#include <thread>
#include <unordered_map>

namespace engine {
namespace {

/// The largest picture, a backdrop, fits on one page. A software renderer holds every page in memory however
/// little lies on it, and takes a frame a millisecond for each 1.3 MB that it makes, so they are all made
/// before the first frame, where a pause is expected.
constexpr int preferredPageSide = 2048;
/// Marks a placement on a texture of its own, outside the pages.
constexpr uint16_t offThePages = std::numeric_limits<uint16_t>::max();
/// Bilinear filtering starts to skip texels at 2.
constexpr float densestSmooth = 1.8f;
/// A smaller copy stands in while a texel of it covers at most two pixels: for a frame, that blur does not
/// show. Where a pinch crosses to the next size, the smaller copy's density is just under 1.
constexpr float sparsestStandIn = 0.5f;
constexpr size_t mostReadingThreads = 8;
constexpr size_t readingWindow = 32;
/// Enough to hold every picture that a frame foresees more than once.
constexpr size_t mostForeseen = 8 * readingWindow;
/// A zoom may bring the larger copies of all that shows within a frame or two.
constexpr size_t foreseenWindow = 2 * readingWindow;
/// A picture larger than this part of a page counts as large.
constexpr int64_t largePart = 16;
/// A copy of more pixels than this is sent without its padding, which is sent apart: a padded copy of a
/// backdrop's millions of pixels would take a frame that waits for it milliseconds to make.
constexpr int64_t mostPaddedPixels = 512 * 512;

} // namespace

/// One copy of a picture, ready to add.
struct Atlas::Copy {
    size_t level = 0;
    Bitmap pixels;
    bool isPadded = false;
    Vec2 usedSize{0};
    bool opaque = false;

    Vec2i PaddedSize() const { return isPadded ? pixels.Size() : pixels.Size() + 2 * atlasPadding; }
};

Atlas::Atlas() : redirectStamp(Page::NextStamp()) {
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &pageSide);
    int mostLayers = 0;
    glGetIntegerv(GL_MAX_ARRAY_TEXTURE_LAYERS, &mostLayers);
    if (pageSide == 0) {
        throw std::runtime_error("Drawing needs a window");
    }
    pageSide = std::min(pageSide, preferredPageSide);
    const int layers = std::min(sharedPages, mostLayers);
    textures.push_back(std::make_unique<Texture>(Vec2i(pageSide), layers));
    for (int layer = 0; layer < layers; ++layer) {
        pages.push_back(std::make_unique<Page>(*textures.front(), layer));
    }
}

Atlas::~Atlas() = default;

/// What a frame has foreseen is read while the game works out the next one, and is added before that is
/// recorded, so that the reading costs no frame anything and comes out the same in every run.
struct Atlas::Reading {
    std::vector<Source> sources;
    Read read;
    /// Last, so that it finishes before the rest goes.
    std::jthread thread;
};

size_t Atlas::LevelFor(const Picture& picture, float texelsPerPixel) const {
    int longestSide = std::max(picture.pixelSize.x, picture.pixelSize.y);
    size_t level = 0;
    while ((texelsPerPixel > densestSmooth || longestSide + 2 * atlasPadding > pageSide) &&
           level + 1 < picture.placements.size()) {
        texelsPerPixel /= 2;
        longestSide = (longestSide + 1) / 2;
        ++level;
    }
    return level;
}

bool Atlas::IsThere(const Picture::Placement& placement) {
    if (placement.texture == 0) {
        return false;
    }
    if (placement.page == offThePages) {
        return placement.stamp == redirectStamp;
    }
    if (placement.page >= pages.size() || pages[placement.page]->stamp != placement.stamp) {
        return false;
    }
    pages[placement.page]->lastUsed = frame;
    return true;
}

const Picture::Placement& Atlas::Place(const Picture& picture, float texelsPerPixel) {
    const size_t level = LevelFor(picture, texelsPerPixel);
    if (IsThere(picture.placements[level])) {
        return picture.placements[level];
    }
    // What a frame paints before the picture is there shows nothing, rather than what now lies in its place.
    picture.placements[level] = {};
    // Once a picture has found no room, the frame is recorded again with the atlas started afresh, and what
    // were read now would be cleared away unseen.
    if (overfull) {
        return picture.placements[level];
    }
    if (const Picture::Placement* other = StandInFor(picture, level, texelsPerPixel)) {
        // The pieces of a ground come one after another, each with its own stand-in.
        if (foreseen.empty() || foreseen.back().picture != &picture || !foreseen.back().shown) {
            foreseen.push_back({&picture, level, true});
        }
        return *other;
    }
    if (deferring && !picture.bitmap) {
        wanted.push_back({&picture, level});
    } else {
        Load(picture, level);
    }
    return picture.placements[level];
}

// Only a smaller copy: reading a picture brings all its smaller copies, so a larger one is seldom there
// without the size below it.
const Picture::Placement* Atlas::StandInFor(const Picture& picture, size_t level, float texelsPerPixel) {
    if (!standingIn || picture.bitmap || level + 1 >= picture.placements.size()) {
        return nullptr;
    }
    const float smallerDensity = texelsPerPixel / static_cast<float>(size_t{2} << level);
    const Picture::Placement& smaller = picture.placements[level + 1];
    return smallerDensity >= sparsestStandIn && IsThere(smaller) ? &smaller : nullptr;
}

void Atlas::Foresee(const Picture& picture, float texelsPerPixel) {
    const size_t level = LevelFor(picture, texelsPerPixel);
    if (!picture.bitmap && !IsThere(picture.placements[level]) && foreseen.size() < mostForeseen) {
        foreseen.push_back({&picture, level});
    }
}

void Atlas::ReadForeseen() {
    KeepEachPictureOnce(foreseen);
    // What shows blurred from a smaller copy is read before what is yet to come into view.
    std::ranges::stable_partition(foreseen, &Wanted::shown);
    auto next = std::make_unique<Reading>();
    for (const Wanted& each : foreseen) {
        // Those beyond the window are foreseen again in a later frame.
        if (!IsThere(each.picture->placements[each.level]) && next->sources.size() < foreseenWindow) {
            next->sources.push_back(SourceOf(*each.picture, each.level));
            next->sources.back().shown = each.shown;
        }
    }
    foreseen.clear();
    // With nothing new to read, the copies added last are still let go, off this thread: a backdrop's
    // copies would otherwise stay held until something else came into view.
    if (next->sources.empty() && added.empty()) {
        return;
    }
    AddForeseen();
    next->thread = std::jthread([this, job = next.get(), spent = std::move(added)]() mutable {
        spent.clear();
        job->read = ReadAll(job->sources);
    });
    reading = std::move(next);
}

void Atlas::AddForeseen() {
    const std::unique_ptr<Reading> done = std::move(reading);
    if (!done) {
        return;
    }
    done->thread.join();
    for (size_t index = 0; index < done->sources.size(); ++index) {
        // A damaged file is read again when it comes into view, where the damage is logged.
        const auto* picture = static_cast<const Picture*>(done->sources[index].picture.GetObject());
        if (picture && done->read[index]) {
            Store(*picture, *done->read[index]);
        } else if (picture && done->sources[index].shown) {
            // Another copy stood in for it, so it would never be wanted in view and logged there.
            Load(*picture, done->sources[index].wantedLevel);
        }
    }
    added = std::move(done->read);
}

// A screen that opens may bring a dozen large pictures at once, and decoding them one after another would
// stall its first frame for most of a second.
bool Atlas::ReadDeferred() {
    if (wanted.empty()) {
        return false;
    }
    KeepEachPictureOnce(wanted);
    // Each picture that waits to be added holds its decoded copies, so a window of them at a time keeps the
    // memory low.
    for (size_t first = 0; first < wanted.size() && !overfull; first += readingWindow) {
        const auto window = std::span(wanted).subspan(first, std::min(readingWindow, wanted.size() - first));
        std::vector<Source> sources;
        for (const Wanted& each : window) {
            sources.push_back(SourceOf(*each.picture, each.level));
        }
        Read read = ReadAll(sources);
        for (size_t index = 0; index < window.size(); ++index) {
            if (read[index]) {
                Store(*window[index].picture, *read[index]);
            } else {
                // Read again here, where the damage can be logged.
                Load(*window[index].picture, window[index].level);
            }
        }
    }
    wanted.clear();
    return true;
}

// The smallest level that any sprite wants brings all the smaller ones with it. The pictures keep the order
// in which they were first wanted, so that they reach the same places of the pages in every run.
void Atlas::KeepEachPictureOnce(std::vector<Wanted>& pictures) {
    std::unordered_map<const Picture*, size_t> kept;
    size_t count = 0;
    for (const Wanted& each : pictures) {
        const auto [found, isNew] = kept.try_emplace(each.picture, count);
        if (isNew) {
            pictures[count++] = each;
        } else {
            pictures[found->second].level = std::min(pictures[found->second].level, each.level);
            pictures[found->second].shown = pictures[found->second].shown || each.shown;
        }
    }
    pictures.resize(count);
}

Atlas::Source Atlas::SourceOf(const Picture& picture, size_t wantedLevel) {
    const size_t firstLevel = picture.bitmap ? 0 : picture.FirstLevelFor(wantedLevel);
    Source source{.picture = Handle(&picture),
                  .file = picture.FileFor(firstLevel),
                  .pixelSize = picture.pixelSize,
                  .fileSize = picture.SizeAt(firstLevel),
                  .wantedLevel = wantedLevel,
                  .firstLevel = firstLevel,
                  .fromFile = !picture.bitmap};
    for (size_t level = 0; level < source.placed.size(); ++level) {
        source.placed[level] = IsThere(picture.placements[level]);
    }
    return source;
}

// Decoding is the slow part, so a file gives all its small copies at once. The full size, which is three
// quarters of the space, waits until it is needed.
// A damaged smaller copy costs only time: the full size gives the same pixels.
void Atlas::Load(const Picture& picture, size_t wantedLevel) {
    const Source source = SourceOf(picture, wantedLevel);
    std::optional<Bitmap> small = source.firstLevel > 0 ? picture.Decode(source.firstLevel) : std::nullopt;
    std::vector<Copy> copies = small ? Prepare(source, std::move(*small), source.firstLevel)
                                     : Prepare(source, picture.ReadPixels(), 0);
    Store(picture, copies);
}

// A screen that opens may bring a dozen large pictures at once, and decoding them one after another would
// stall its first frame for most of a second. The threads take the next picture as soon as they are free.
Atlas::Read Atlas::ReadAll(const std::vector<Source>& sources) const {
    Read read(sources.size());
    // The largest start first, so that the last to finish is not a backdrop begun when all else was done.
    // They are added in their own order all the same.
    std::vector<size_t> order(sources.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::ranges::stable_sort(order, std::greater{}, [&](size_t index) {
        const Vec2i size = sources[index].pixelSize;
        return int64_t{size.x} * size.y >> (2 * sources[index].firstLevel);
    });
    std::atomic<size_t> next = 0;
    const auto readOn = [&] {
        for (size_t taken = next++; taken < sources.size(); taken = next++) {
            const Source& source = sources[order[taken]];
            if (std::optional<Bitmap> decoded = Picture::DecodeFile(source.file, source.fileSize)) {
                read[order[taken]] = Prepare(source, std::move(*decoded), source.firstLevel);
            }
        }
    };
    std::vector<std::jthread> threads;
    const size_t count = std::clamp<size_t>(std::thread::hardware_concurrency(), 1, mostReadingThreads);
    for (size_t thread = 1; thread < std::min(count, sources.size()); ++thread) {
        threads.emplace_back(readOn);
    }
    // The thread that waits for them reads too: on a busy machine the others may wait tens of milliseconds
    // for a processor, and the frame with them.
    readOn();
    threads.clear();
    return read;
}

std::vector<Atlas::Copy> Atlas::Prepare(const Source& source, Bitmap bitmap, size_t firstLevel) const {
    const size_t lastLevel = source.fromFile ? source.placed.size() - 1 : source.wantedLevel;
    // A smaller copy made ahead was multiplied by its alpha at full size, before it was halved. An opaque
    // picture, as most large backdrops are, stays as it is.
    const bool opaque = AtlasPixels::IsOpaque(bitmap);
    if (firstLevel == 0 && !opaque) {
        AtlasPixels::Premultiply(bitmap);
    }
    Vec2 usedSize = firstLevel == 0 ? Vec2(bitmap.Size()) : Vec2(source.pixelSize) / float(1 << firstLevel);
    std::vector<Copy> copies;
    for (size_t level = firstLevel; level <= lastLevel; ++level) {
        const bool fits = std::max(bitmap.Size().x, bitmap.Size().y) + 2 * atlasPadding <= pageSide;
        const bool isWanted = level == source.wantedLevel || (source.fromFile && level > 0 && fits);
        Bitmap half = level < lastLevel ? AtlasPixels::Halved(bitmap) : Bitmap();
        if (isWanted && !source.placed[level]) {
            const bool padded = int64_t{bitmap.Size().x} * bitmap.Size().y <= mostPaddedPixels;
            copies.push_back(
                {level, padded ? AtlasPixels::Padded(bitmap) : std::move(bitmap), padded, usedSize, opaque});
        }
        bitmap = std::move(half);
        usedSize /= 2;
    }
    return copies;
}

void Atlas::Store(const Picture& picture, std::vector<Copy>& copies) {
    for (Copy& copy : copies) {
        if (IsThere(picture.placements[copy.level])) {
            continue;
        }
        if (const std::optional<Picture::Placement> placed = Add(copy)) {
            picture.placements[copy.level] = *placed;
            picture.opaque = copy.opaque;
        }
    }
}

std::optional<Picture::Placement> Atlas::Add(const Copy& copy) {
    const Vec2i size = copy.PaddedSize();
    if (std::max(size.x, size.y) > pageSide) {
        throw std::length_error("A picture is too large to draw");
    }
    // A large picture, as a backdrop or a house, lies behind many small ones. Kept off the first page, it
    // leaves room there for the small ones of every screen, its frames, icons and letters, which are so read
    // from few pages, and the pages that are filled anew are mostly those of large pictures.
    const bool large = int64_t{size.x} * size.y > int64_t{pageSide} * pageSide / largePart;
    const size_t first = large ? 1 : 0;
    for (size_t index = first; index < pages.size(); ++index) {
        if (const auto place = pages[index]->Reserve(size)) {
            return PutOn(index, *place, copy);
        }
    }
    const std::optional<size_t> index = FreePage(first);
    if (!index) {
        return std::nullopt;
    }
    return PutOn(*index, *pages[*index]->Reserve(size), copy);
}

Picture::Placement Atlas::PutOn(size_t index, Vec2i place, const Copy& copy) {
    Page& page = *pages[index];
    page.lastUsed = frame;
    const double start = ThreadSeconds();
    Write(page, place, copy);
    uploadSeconds += ThreadSeconds() - start;
    const auto side = static_cast<float>(page.Side());
    return {.texture = page.texture->Id(),
            .layer = static_cast<uint16_t>(page.layer),
            .page = static_cast<uint16_t>(index),
            .stamp = page.stamp,
            .uvOrigin = Vec2(place + atlasPadding) / side,
            .uvSize = copy.usedSize / side};
}

// Every page holds something here. One that this frame draws from must keep its pixels until it is drawn.
std::optional<size_t> Atlas::FreePage(size_t first) {
    std::optional<size_t> oldest;
    for (size_t index = first; index < pages.size(); ++index) {
        const uint64_t used = pages[index]->lastUsed;
        if (used != frame && (!oldest || used < pages[*oldest]->lastUsed)) {
            oldest = index;
        }
    }
    if (oldest) {
        pages[*oldest]->Clear();
        return *oldest;
    }
    // What a long session has drawn lies scattered over every page, among pictures long out of use. Started
    // afresh, the atlas holds only what the frame draws. Right after that, the frame truly needs more.
    if (frame - freshFrame > framesBetweenFreshStarts) {
        overfull = true;
        return std::nullopt;
    }
    // Kept after the frame, for what one frame needs it is likely to need again.
    textures.push_back(std::make_unique<Texture>(Vec2i(pageSide)));
    pages.push_back(std::make_unique<Page>(*textures.back(), 0));
    return pages.size() - 1;
}

void Atlas::Write(const Page& page, Vec2i place, const Copy& copy) {
    Texture& texture = *page.texture;
    if (copy.isPadded) {
        texture.Write(place, copy.pixels, page.layer);
        return;
    }
    texture.Write(place + atlasPadding, copy.pixels, page.layer);
    for (const AtlasPixels::Edge& edge : AtlasPixels::Edges(copy.pixels)) {
        texture.Write(place + edge.lowerLeft, edge.pixels, page.layer);
    }
}

void Atlas::StartFrame() {
    ++frame;
    overfull = false;
}

void Atlas::StartAfresh() {
    for (const std::unique_ptr<Page>& page : pages) {
        page->Clear();
    }
    freshFrame = frame;
    overfull = false;
}

void Atlas::Redirect(const Picture& picture, const Texture& texture) {
    picture.placements.fill({.texture = texture.Id(),
                             .page = offThePages,
                             .stamp = redirectStamp,
                             .uvOrigin = Vec2(0),
                             .uvSize = Vec2(1)});
}

} // namespace engine
