#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Picture.hpp"
#include "engine/scene/Ref.hpp"

namespace engine {

class Texture;

/// Packs pictures into the layers of one texture as they are first drawn, so that pictures on any of its
/// pages are drawn together. Once every page is full, the one drawn from least lately is filled anew.
///
/// A picture that is drawn small is read from a halved copy, chosen here once for each sprite. Mipmaps would
/// look the same, but a software renderer pays for them at every pixel.
class Atlas {
public:
    Atlas();
    ~Atlas();

    /// The copy of the picture that suits this density. While reading is deferred, a picture that must first
    /// be read from its file is only noted, and shows nothing.
    const Picture::Placement& Place(const Picture& picture, float texelsPerPixel);
    void DeferReading(bool defer) { deferring = defer; }
    /// While a frame for the window is recorded, a picture wanted at a size that is not yet read shows from
    /// its next smaller copy, if that is there, and the wanted size is read on other threads for the
    /// next frame. A pinch's first frame would otherwise wait for the larger copies of all that shows.
    void StandIn(bool allowed) { standingIn = allowed; }
    /// The pictures noted while reading was deferred, which ReadDeferred is still to read.
    size_t DeferredCount() const { return wanted.size(); }
    /// Reads the noted pictures side by side, on this thread and others, and adds them. False when none was
    /// noted.
    bool ReadDeferred();
    /// Notes a picture that is about to come into view, so that it is there before it is needed.
    void Foresee(const Picture& picture, float texelsPerPixel);
    /// Starts reading the foreseen pictures on other threads, while the game goes on.
    void ReadForeseen();
    /// Waits for that reading and adds what it read. Called before a frame is recorded, it makes the same
    /// pictures arrive in the same frame in every run.
    void AddForeseen();
    /// The processor time that this thread has spent handing pixels to the graphics driver.
    double UploadSeconds() const { return uploadSeconds; }
    /// Makes a picture show a whole texture instead of its own pixels, in this atlas alone.
    void Redirect(const Picture& picture, const Texture& texture);
    /// Call it before each frame is recorded: a page that the frame draws from is not filled anew within it.
    void StartFrame();
    /// Whether a picture found no room, as this frame draws from every page. The frame is then to be recorded
    /// again after StartAfresh.
    bool IsOverfull() const { return overfull; }
    /// Forgets every picture, so that the pages come to hold only what is drawn from here on.
    void StartAfresh();
    /// The pages made, whether or not anything lies on them yet.
    int PageCount() const { return static_cast<int>(pages.size()); }
    /// Those that lie on the shared texture; one frame that needs more gets pages of its own texture.
    static constexpr int sharedPages = 10;

private:
    struct Page;
    struct Copy;
    struct Wanted {
        const Picture* picture = nullptr;
        size_t level = 0;
        /// Whether another copy stands in for it on the screen.
        bool shown = false;
    };
    /// What making a picture's copies needs, taken from it so that another thread may work on them while the
    /// picture itself changes or goes.
    struct Source {
        Handle picture;
        std::string file;
        Vec2i pixelSize{0};
        Vec2i fileSize{0};
        size_t wantedLevel = 0;
        /// The level that its file holds.
        size_t firstLevel = 0;
        bool fromFile = true;
        bool shown = false;
        std::array<bool, std::tuple_size_v<decltype(Picture::placements)>> placed{};
    };
    struct Reading;
    using Read = std::vector<std::optional<std::vector<Copy>>>;

    /// The level of the picture that suits this density.
    size_t LevelFor(const Picture& picture, float texelsPerPixel) const;
    /// Whether the placement still shows the picture, and if so notes that this frame draws from its page.
    bool IsThere(const Picture::Placement& placement);
    /// The next smaller copy, if it is there and close enough to the density to pass for a frame or two.
    const Picture::Placement* StandInFor(const Picture& picture, size_t level, float texelsPerPixel);
    static void KeepEachPictureOnce(std::vector<Wanted>& pictures);
    Source SourceOf(const Picture& picture, size_t wantedLevel);
    void Load(const Picture& picture, size_t wantedLevel);
    /// Decodes and prepares each source on threads of its own; empty where a file is damaged.
    Read ReadAll(const std::vector<Source>& sources) const;
    /// The copies from firstLevel on, from the bitmap of that level. Needs no graphics device, so that it may
    /// run on another thread.
    std::vector<Copy> Prepare(const Source& source, Bitmap bitmap, size_t firstLevel) const;
    void Store(const Picture& picture, std::vector<Copy>& copies);
    /// None when it finds no room.
    std::optional<Picture::Placement> Add(const Copy& copy);
    Picture::Placement PutOn(size_t index, Vec2i place, const Copy& copy);
    /// An empty page: the one drawn from least lately, filled anew. When this frame has drawn from them all,
    /// one more if the atlas has just started afresh, and otherwise none.
    std::optional<size_t> FreePage(size_t first);
    static void Write(const Page& page, Vec2i place, const Copy& copy);

    int pageSide = 0;
    /// Marks the pictures that this atlas shows from a texture of their own. Another atlas, whose textures
    /// these are not, reads them again from their pixels.
    uint32_t redirectStamp = 0;
    /// The shared one first, then any made for a frame that needed more.
    std::vector<std::unique_ptr<Texture>> textures;
    std::vector<std::unique_ptr<Page>> pages;
    uint64_t frame = 1;
    /// The frame that last started afresh. A frame that needs more room again soon after gets another page,
    /// for starting afresh costs that frame the reading of all that it draws.
    uint64_t freshFrame = 0;
    static constexpr uint64_t framesBetweenFreshStarts = 60;
    bool overfull = false;
    bool deferring = false;
    bool standingIn = false;
    std::vector<Wanted> wanted;
    std::vector<Wanted> foreseen;
    double uploadSeconds = 0;
    /// What the last reading brought, once added. Handing its blocks back to the system takes a while, so the
    /// next reading's thread does it.
    Read added;
    /// Last, so that its threads finish before anything that they use goes.
    std::unique_ptr<Reading> reading;
};

} // namespace engine
