/*
 * Draws small scenes into an offscreen window and compares the captured pixels, or the renderer's
 * counts of draw calls and triangles, with what the scene should give. Most tests build nodes,
 * then call At, which runs a frame, captures the screen and reads it at world points. The
 * fixture's camera makes one world unit 10 pixels, so expected places can be worked out by hand
 * from positions and picture sizes.
 */
#include "engine/render/Renderer.hpp"

#include <gtest/gtest.h>

#include "engine/device/Window.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/Screen.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/Image.hpp"
#include "support/Frames.hpp"

namespace engine {
namespace {

constexpr Pixel black{0, 0, 0, 255};
constexpr Pixel white{255, 255, 255, 255};
constexpr Pixel red{255, 0, 0, 255};
constexpr Pixel blue{0, 0, 255, 255};

/// A black screen of 100 by 100 pixels that shows the world from -5 to 5.
class Drawing : public testing::Test {
protected:
    // The body runs after the window and the renderer below have been built, so both exist before
    // the screen is sized and the camera made.
    Drawing() {
        Screen::SetSize({100, 100});
        support::Build(R"({"Camera": {"size": 5}})");
    }
    // The screen size is shared state that outlives the fixture, so it is put back for the tests
    // that follow.
    ~Drawing() override { Screen::SetSize(Screen::defaultSize); }

    /// The colours at these world points.
    std::vector<Pixel> At(std::initializer_list<Vec2> points) {
        // The frame runs before the capture so that changes made since the last one are taken in.
        // With no points given, this still draws once, which is enough to refresh the renderer's
        // counts.
        support::RunFrames();
        const Bitmap screen = Screen::Capture();
        std::vector<Pixel> pixels;
        for (const Vec2 point : points) {
            const Vec2i pixel = Camera::Main()->WorldToScreen(point);
            pixels.push_back(screen.At(pixel.x, pixel.y));
        }
        return pixels;
    }

    // The sprite sits at the origin with no parent, and tests move, stretch or recolour it through
    // the returned reference.
    static Ref<SpriteRenderer> Show(Ref<Picture> picture) {
        const auto sprite = Node::Create("Sprite")->AddComponent<SpriteRenderer>();
        sprite->SetPicture(picture);
        return sprite;
    }

    // Members are built in this order and destroyed in reverse, so the window is there for the
    // whole life of the renderer. Swapping the two lines would break that.
    Window window{"Test", {100, 100}, Window::Mode::Offscreen};
    Renderer renderer;
};

TEST_F(Drawing, SpritesStandOnTheirPivotAndMirrorAboutIt) {
    Bitmap bitmap({40, 40}, blue);
    // The first 20 rows are the lower half, since row 0 of a bitmap is its bottom row. At 10
    // pixels per unit the picture is 4 units high, so y 1 falls in red and y 3 in blue.
    std::ranges::fill(bitmap.Pixels().first(40 * 20), red);
    const auto sprite = Show(Picture::Create(bitmap, 10, {0, 0}));
    EXPECT_EQ(At({{1, 1}, {1, 3}, {-1, 1}}), (std::vector{red, blue, black}));
    // With its pivot at the lower left corner the sprite covers x 0 to 4; mirrored about that
    // pivot it covers -4 to 0.
    sprite->SetFlipX(true);
    EXPECT_EQ(At({{1, 1}, {-1, 1}}), (std::vector{black, red}));
}

TEST_F(Drawing, PicturesReadFromTheirFilesShowInTheFirstFrameThatWantsThem) {
    const char* names[] = {"furniture/daisy_chair", "furniture/ball_chair", "furniture/birdhouse",
                           "furniture/book_pile", "ui/title_backdrop"};
    float x = -4;
    for (const char* name : names) {
        const auto sprite = Show(Picture::Load(name));
        sprite->GetNode().SetPosition(Vec2(x, 0));
        sprite->GetNode().SetLocalScale(Vec3(0.3f));
        x += 2;
    }
    support::RunFrames();
    const Bitmap first = Screen::Capture();
    support::RunFrames();
    // Two empty screens would also be equal, so first make sure that something was drawn.
    EXPECT_TRUE(std::ranges::any_of(first.Pixels(), [](const Pixel& pixel) { return pixel != black; }));
    // A picture that arrived a frame late would make the second capture differ from the first.
    EXPECT_TRUE(std::ranges::equal(first.Pixels(), Screen::Capture().Pixels()));
}

// A screen's backdrop takes longer to read than a frame lasts: read ahead, it is there before anything shows
// it, and the frame that first does waits for nothing.
TEST_F(Drawing, APictureReadAheadIsReadWhileOtherFramesAreDrawn) {
    const auto backdrop = Picture::Load("ui/title_backdrop");
    renderer.ReadAhead(backdrop);
    for (int frame = 0; frame < 2; ++frame) {
        // An unread picture answers that it is not opaque, which makes this a test of whether it
        // has been read. It must still be unread as the second frame begins and be ready after it.
        EXPECT_FALSE(backdrop->IsOpaque());
        support::RunFrames();
        Screen::Capture();
    }
    EXPECT_TRUE(backdrop->IsOpaque());
}

// The map shows each compact at an eighth of its size, from a smaller copy that the art pipeline made ahead.
TEST_F(Drawing, ASmallerCopyMadeAheadShowsTheSamePixelsAsTheFullSize) {
    const auto made = Picture::Load("town/compacts/varra_closed");
    // Made from the full pixels in memory, this one has no copy from the pipeline. It keeps the
    // same density and pivot, so that both pictures cover exactly the same part of the screen.
    const auto halved = Picture::Create(made->ReadPixels(), made->PixelsPerUnit(), made->Pivot());
    const auto sprite = Show(made);
    for (const float scale : {2.0f, 1.0f}) {
        sprite->GetNode().SetLocalScale(Vec3(scale));
        // The previous round left the other picture on the sprite, so this has to be set again for
        // each scale.
        sprite->SetPicture(made);
        support::RunFrames();
        const Bitmap fromCopy = Screen::Capture();
        sprite->SetPicture(halved);
        support::RunFrames();
        EXPECT_TRUE(
            std::ranges::any_of(fromCopy.Pixels(), [](const Pixel& pixel) { return pixel != black; }));
        EXPECT_TRUE(std::ranges::equal(fromCopy.Pixels(), Screen::Capture().Pixels()))
            << "at scale " << scale;
    }
}

// Pictures on many pages of the atlas, large and small in turn, are read from one texture.
TEST_F(Drawing, PicturesOnManyPagesTakeOneDrawCall) {
    // Half see-through, so that no picture fully hides those beneath it.
    constexpr Pixel clear{128, 0, 0, 128};
    constexpr float pixelsPerUnit = 10;
    Show(Picture::Create(Bitmap({1100, 1100}, clear), pixelsPerUnit));
    const auto dot = Picture::Create(Bitmap({4, 4}, clear), pixelsPerUnit);
    constexpr int smallOnes = 15;
    for (int index = 0; index < smallOnes; ++index) {
        // Big pictures alternate with the dot in drawing order, 31 sprites in all. If the pages
        // were separate textures, the calls would have to split wherever the texture changes.
        Show(Picture::Create(Bitmap({1000, 1000}, clear), pixelsPerUnit));
        Show(dot);
    }
    At({});
    EXPECT_EQ(renderer.Stats().drawCalls, 1);
}

TEST_F(Drawing, FinePatternsBlendWhenTheyAreDrawnSmall) {
    Bitmap stripes({256, 256}, black);
    // The width of 256 is a multiple of 4, so every fourth pixel lines up into upright white
    // stripes.
    for (size_t index = 0; index < stripes.Pixels().size(); index += 4) {
        stripes.Pixels()[index] = white;
    }
    // At 70 picture pixels per unit, a screen pixel spans 7 of them. Reading just one would give
    // pure black or white; blending gives a quarter of white, 255 / 4 or about 64.
    Show(Picture::Create(stripes, 70));
    for (const Pixel pixel : At({{0.05f, 0}, {0.15f, 0}, {0.25f, 0}})) {
        EXPECT_NEAR(pixel.r, 64, 2);
    }
}

TEST_F(Drawing, MasksReachOnlyTheirOwnGroup) {
    support::Build(R"({"children": [
        {"name": "In", "position": [-3, 0, 0], "SortingGroup": {}, "SpriteMask": {"points": [[-9, 0], [9, 0], [0, 9]]},
         "PolygonRenderer": {"maskInteraction": "VisibleInsideMask", "points": [[-1, -2], [1, -2], [1, 2], [-1, 2]]}},
        {"name": "Out", "SortingGroup": {}, "SpriteMask": {"points": [[-9, 0], [9, 0], [0, 9]]},
         "PolygonRenderer": {"maskInteraction": "VisibleOutsideMask", "points": [[-1, -2], [1, -2], [1, 2], [-1, 2]]}},
        {"name": "Unreached", "position": [3, 0, 0],
         "PolygonRenderer": {"maskInteraction": "VisibleInsideMask", "points": [[-1, -2], [1, -2], [1, 2], [-1, 2]]}}]})");
    // Both masks cover the upper half and are wide enough to reach x 3 at y 1. The last polygon
    // belongs to neither group, so no mask applies to it and, being visible only inside one, it
    // stays black.
    EXPECT_EQ(At({{-3, 1}, {-3, -1}, {0, 1}, {0, -1}, {3, 1}}),
              (std::vector{white, black, black, white, black}));
}

TEST_F(Drawing, TheWorldIsLitButSpritesOnACanvasAreOnlyClipped) {
    const auto root = support::Build(R"({"children": [
        {"name": "Night", "Light": {"kind": "Global", "color": "#0000ff"}},
        {"name": "Lamp", "position": [-4, -4, 0], "Light": {"intensity": 3}},
        {"name": "Ground", "PolygonRenderer": {"points": [[-5, -5], [5, -5], [5, 5], [-5, 5]]}},
        {"name": "Cell", "Rect": {"size": [2, 2]}, "Canvas": {"mode": "World"}, "RectClip": {}, "children": [
            {"name": "Icon", "PolygonRenderer": {"color": "#ff0000", "maskInteraction": "VisibleInsideMask",
                                                 "points": [[-3, -3], [3, -3], [0, 3]]}}]}]})");
    // The lamp adds white to the blue night and saturates the ground to white. The icon keeps its
    // pure red, so the blue light does not touch it, and it shows without any mask. At (0, -2) its
    // triangle is cut off by the 2 by 2 cell, leaving the blue-lit ground.
    EXPECT_EQ(At({{-4, -4}, {0, 0}, {0, -2}}), (std::vector{white, red, blue}));
    EXPECT_EQ(renderer.Stats().drawCalls, 2);
    root->Find("Lamp")->SetActive(false);
    EXPECT_EQ(At({{-4, -4}, {0, 0}}), (std::vector{blue, red}));
}

TEST_F(Drawing, ACameraShowsItsLayersInATexture) {
    // The studio stands 50 units away, outside the main camera's view, so it can only be seen
    // through the texture. Its child does not take over the layer; if it were drawn, its white
    // triangle would cover both points tested.
    const auto studio = support::Build(R"({"position": [50, 0, 0], "layer": "Studio",
        "Camera": {"textureSize": [16, 16], "background": "#0000ff", "layers": ["Studio"]},
        "PolygonRenderer": {"color": "#ff0000", "points": [[-5, 0], [5, 0], [5, 5], [-5, 5]]},
        "children": [{"name": "Unseen", "PolygonRenderer": {"points": [[-9, -9], [9, -9], [0, 9]]}}]})");
    Show(studio->GetComponent<Camera>()->Texture())->SetSize({8, 8});
    // The sprite spans -4 to 4, so y 2 lies in the upper half of the texture, where the polygon
    // is, and y -2 shows the background.
    EXPECT_EQ(At({{0, 2}, {0, -2}}), (std::vector{red, blue}));
}

TEST_F(Drawing, TheFadeCoversByItsThreshold) {
    support::Provide("Fade", R"({"type": "Material", "shader": "Fade", "colors": {"_Color": "#ff0000"}})");
    const auto fade = Assets::Require<Material>("Fade");
    Camera::Main()->SetFade(fade);
    for (const float threshold : {0.0f, 0.5f, 1.0f}) {
        fade->SetFloat("_Threshold", threshold);
        // The red fade over a black screen gives the threshold directly as red: 0, 127.5 and 255,
        // with a tolerance of 1 for rounding.
        EXPECT_NEAR(At({{0, 0}}).front().r, threshold * 255, 1);
    }
}

// Only a screen that truly hides the whole view lets the world behind it go undrawn.
TEST_F(Drawing, WhatAScreenHidesIsLeftUndrawnAndNothingElse) {
    Bitmap holed({8, 8}, blue);
    // One clear pixel of 64 is enough. Stretched over 100 screen pixels it becomes a hole 12.5
    // wide that starts at the middle, where the red sprite shows through.
    holed.At(4, 4) = {};
    const struct {
        const char* name;
        Bitmap picture;
        const char* rect;
        float alpha;
        bool hides;
    } cases[] = {
        {"opaque", Bitmap({8, 8}, blue), R"({"anchor": "stretch"})", 1, true},
        {"with a hole", holed, R"({"anchor": "stretch"})", 1, false},
        {"see-through", Bitmap({8, 8}, blue), R"({"anchor": "stretch"})", 0.5f, false},
        {"smaller than the screen", Bitmap({8, 8}, blue), R"({"size": [60, 100]})", 1, false},
    };
    Show(Picture::Create(Bitmap({40, 40}, red), 10));
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        const auto screen = support::Build(fmt::format(
            R"({{"Canvas": {{"mode": "Overlay"}}, "children": [{{"name": "Backdrop", "Rect": {}, "Image": {{"mode": "Stretch"}}}}]}})",
            each.rect));
        const auto backdrop = screen->Find("Backdrop")->GetComponent<Image>();
        backdrop->SetPicture(Picture::Create(each.picture));
        backdrop->SetColor(Color::White().WithAlpha(each.alpha));
        support::RunFrames();
        // The first frame drawn learns whether the picture lets anything through.
        Screen::Capture();
        const Bitmap shown = Screen::Capture();
        // Two triangles are the backdrop's rectangle alone. When the world behind is drawn as
        // well, the count is higher.
        EXPECT_EQ(renderer.Stats().triangles == 2, each.hides);
        EXPECT_EQ(std::ranges::all_of(shown.Pixels(), [](Pixel pixel) { return pixel == blue; }), each.hides);
        EXPECT_EQ(std::ranges::any_of(shown.Pixels(), [](Pixel pixel) { return pixel.r > 0; }), !each.hides);
        // A destroyed node lasts until its frame ends, so the next round's frame removes this
        // screen before anything is captured.
        screen->Destroy();
    }
}

// What lies out of view is passed by without being painted; whatever brings it into view must show it again.
TEST_F(Drawing, WhatIsPassedByOutOfViewShowsOnceItComesIntoView) {
    const auto small = Picture::Create(Bitmap({10, 10}, red), 10, {0, 0});
    const auto wide = Picture::Create(Bitmap({150, 10}, red), 10, {0, 0});
    const struct {
        const char* name;
        float x;
        Ref<Picture> picture;
        // A plain function pointer takes only lambdas that capture nothing, so the wide picture is
        // handed in as an argument.
        void (*change)(SpriteRenderer& sprite, const Ref<Picture>& wide);
    } cases[] = {
        {"moved", 8, small,
         [](SpriteRenderer& sprite, const Ref<Picture>&) { sprite.GetNode().SetPosition(Vec2(4, -0.5f)); }},
        {"moved with its parent", 8, small,
         [](SpriteRenderer& sprite, const Ref<Picture>&) {
             sprite.GetNode().Parent()->SetPosition(Vec2(-4, 0));
         }},
        {"given a larger picture", -8, small,
         [](SpriteRenderer& sprite, const Ref<Picture>& wide) { sprite.SetPicture(wide); }},
        {"stretched", -8, small,
         [](SpriteRenderer& sprite, const Ref<Picture>&) { sprite.SetSize({15, 1}); }},
        {"mirrored", 12, wide, [](SpriteRenderer& sprite, const Ref<Picture>&) { sprite.SetFlipX(true); }},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        const auto holder = Node::Create("Holder");
        const auto sprite = Show(each.picture);
        sprite->GetNode().SetParent(holder);
        sprite->GetNode().SetPosition(Vec2(each.x, -0.5f));
        // This capture is part of the test and not just a check: it draws the frame in which the
        // sprite is passed by, before the change is made. The point at 4.5 is just inside the
        // right edge of the view, at 5.
        EXPECT_EQ(At({{4.5f, 0}}), (std::vector{black}));
        each.change(*sprite, wide);
        EXPECT_EQ(At({{4.5f, 0}}), (std::vector{red}));
        holder->Destroy();
    }
}

// Its pieces beyond the view are passed by, and those in view are painted where the node puts them.
TEST_F(Drawing, AGroundOfManyPiecesShowsWhatOfItIsInView) {
    support::Build(R"({"position": [20, 0, 0], "PolygonRenderer": {"points": [
        [-45, -3], [-17, -3], [-17, 3], [-20, 3], [-20, -1], [-42, -1], [-42, 3], [-45, 3]]}})");
    // Moved by 20, the outline is a U from -25 to 3 whose gap runs from -22 to 0 above y -1. So
    // (-2, 2) falls in the gap, while the other points lie in the right arm or the base.
    EXPECT_EQ(At({{1.5f, 2}, {-2, 2}, {-2, -2}, {-4.5f, -2}}), (std::vector{white, black, white, white}));
}

// An outline reaches beyond the bounds of its sprite, here into view from beyond what is read ahead.
TEST_F(Drawing, TheOutlineOfASpriteOutOfViewShows) {
    support::Provide("Outlined", R"({"type": "Material", "shader": "Outline",
        "floats": {"_OutlineThickness": 200}, "colors": {"_OutlineColor": "#0000ff"}})");
    const auto sprite = Show(Picture::Create(Bitmap({10, 10}, red), 10, {0, 0}));
    sprite->SetMaterial(Assets::Require<Material>("Outlined"));
    sprite->GetNode().SetPosition(Vec2(6.5f, -0.5f));
    // The sprite covers 6.5 to 7.5 and the view ends at 5, so only the outline, 1.7 units out at
    // this point, can colour it.
    EXPECT_EQ(At({{4.8f, 0}}), (std::vector{blue}));
}

// A silhouette is the shape alone in its colour, at the sprite's alpha and without the soft edges; it and an
// outline are drawn in the same call as the pictures around them.
TEST_F(Drawing, SilhouettesAndOutlinesShareTheDrawCallOfThePicturesAround) {
    support::Provide("Shape",
                     R"({"type": "Material", "shader": "Silhouette", "colors": {"_Color": "#0000ff"}})");
    support::Provide("Outlined", R"({"type": "Material", "shader": "Outline",
        "floats": {"_OutlineThickness": 100}, "colors": {"_OutlineColor": "#0000ff"}})");
    // Opaque on the left, faint on the right, as a shadow is.
    Bitmap bitmap({20, 10}, red);
    // Columns 10 to 19 of each row get an alpha of 100 out of 255, low enough for the silhouette
    // to drop them.
    for (int row = 0; row < 10; ++row) {
        std::ranges::fill(bitmap.Pixels().subspan(row * 20 + 10, 10), Pixel{255, 0, 0, 100});
    }
    const auto picture = Picture::Create(bitmap, 10, {0, 0});
    const auto place = [&](Vec2 where, const char* material, Color color = Color::White()) {
        const auto sprite = Show(picture);
        sprite->GetNode().SetPosition(where);
        sprite->SetColor(color);
        if (material) {
            sprite->SetMaterial(Assets::Require<Material>(material));
        }
    };
    place({-4, 2}, nullptr);
    place({-4, 0}, "Shape");
    place({-4, -2}, "Shape", {1, 1, 1, 0.5f});
    place({1, 0}, "Outlined");
    place({1, -3}, nullptr);
    // In turn: the plain picture, the silhouette, its dropped faint half, the silhouette at half
    // alpha over black (blue 128), the outline half a unit above its sprite, and the second plain
    // picture.
    EXPECT_EQ(At({{-3.5f, 2.5f}, {-3.5f, 0.5f}, {-2.5f, 0.5f}, {-3.5f, -1.5f}, {1.5f, 1.5f}, {1.5f, -2.5f}}),
              (std::vector<Pixel>{red, blue, black, {0, 0, 128, 255}, blue, red}));
    EXPECT_EQ(renderer.Stats().drawCalls, 1);
}

TEST(Bitmap, SurvivesPngAndRefusesDamagedFiles) {
    Bitmap bitmap({3, 2}, red);
    // Colours this dark at so low an alpha would be lost if they were multiplied by it on the way,
    // so equality shows that they are stored as they are.
    bitmap.At(2, 0) = {1, 2, 3, 4};
    const std::string png = bitmap.EncodePng();
    EXPECT_EQ(Bitmap::Decode(png), bitmap);
    // A PNG's signature and header take 33 bytes, so at 40 the header is whole but the image data
    // is missing.
    EXPECT_FALSE(Bitmap::Decode(png.substr(0, 40)));
    EXPECT_FALSE(Bitmap::Decode("no picture"));
}

} // namespace
} // namespace engine
