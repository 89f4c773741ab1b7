#include "engine/render/gl/ViewRecorder.hpp"

#include "engine/base/Log.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Drawable.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/SpriteMask.hpp"
#include "engine/render/gl/Atlas.hpp"

namespace engine {
namespace {

constexpr int stencilValues = 255;
/// The pictures of what lies this far beyond the edges of the screen, as a part of its size, are read before
/// they come into view. A quarter read so much of the world ahead that the pictures of the screens that open
/// over it no longer fitted on the first atlas page, and took three times the draw calls.
constexpr float foresight = 0.1f;

bool IsLit(const DrawItem& item) {
    return !item.state.onCanvas && item.drawable->IsLit();
}

Vec4 Premultiplied(Color color) {
    return Vec4(color.r, color.g, color.b, 1) * color.a;
}

Bounds Widened(const Bounds& bounds, Vec2 margin) {
    return {bounds.min - margin, bounds.max + margin};
}

Bounds ToPixels(const Bounds& world, const PaintSetting& setting) {
    return {world.min * setting.scale + setting.offset, world.max * setting.scale + setting.offset};
}

void Paint(Drawable& drawable, const PaintSetting& setting) {
    Painter painter(setting, drawable.GetNode().WorldMatrix());
    if (painter.PixelsPerUnit() > 0) {
        drawable.Draw(painter);
    }
}

void SetRevealValues(DrawSettings& settings, const Material& material, const Bounds& pixels) {
    // Measured in the size of the bounds, so that this reaches from any corner to the opposite one.
    constexpr float fullRadius = 1.5f;
    const Vec4 mapping = material.GetVector("_OriginMapping", {-1, -1, 0, 0});
    const Vec2 fromCentre =
        Vec2(material.GetVector("_Offset_UV")) * Vec2(mapping) + Vec2(mapping.z, mapping.w);
    const float progress = material.GetFloat("_AppearAmount") / material.GetFloat("_FullAmount", 2.5f);
    settings.values[0] =
        Vec4(pixels.Center() + fromCentre * pixels.Size(), 1.0f / glm::max(pixels.Size(), 1.0f));
    settings.values[1].x = progress * fullRadius;
}

// Drawables and their nodes lie all over memory, and waiting for each in turn took half of the recording.
// Asking early for those a few places ahead lets the processor fetch them while it works on this one.
using ItemPlace = std::vector<DrawItem>::const_iterator;

void Prefetch(ItemPlace item, ItemPlace end) {
    constexpr int drawableAhead = 8;
    constexpr int nodeAhead = 4;
    if (end - item > drawableAhead) {
        __builtin_prefetch(item[drawableAhead].drawable);
    }
    if (end - item > nodeAhead) {
        const Node* node = &item[nodeAhead].drawable->GetNode();
        __builtin_prefetch(node);
        __builtin_prefetch(reinterpret_cast<const char*>(node) + 64);
        __builtin_prefetch(reinterpret_cast<const char*>(node) + 128);
        __builtin_prefetch(reinterpret_cast<const char*>(node) + 192);
    }
}

} // namespace

ViewRecorder::ViewRecorder(const View& view, Atlas& atlas, Batch& batch)
    : view(view), atlas(atlas), batch(batch) {
    if (view.camera) {
        worldView = view.camera->VisibleBounds(static_cast<float>(view.pixels.x) / view.pixels.y);
        lighting = Lighting::Of(worldView);
    }
    constexpr float slackPixels = 2;
    slack = slackPixels * worldView.Size() / Vec2(glm::max(view.pixels, Vec2i(1)));
    const Vec2 margin = view.isScreen ? worldView.Size() * foresight : Vec2(0);
    worldReach = Widened(worldView, margin + slack);
    // Two frames ahead at this pace, for a pinch that speeds up.
    const float shrinking = view.earlierWidth > 0 ? worldView.Size().x / view.earlierWidth : 1;
    zoomingIn = glm::clamp(shrinking * shrinking, 0.5f, 1.0f);
}

void ViewRecorder::Record(const std::vector<DrawItem>& items) {
    batch.Clear();
    // Unlit things among the lit ones share their shader and so their batch; the interface on top does not.
    litEnd = lighting.map ? std::find_if(items.rbegin(), items.rend(), IsLit).base() : items.begin();
    overlay =
        std::ranges::find(items, DrawSpace::Overlay, [](const DrawItem& item) { return item.state.space; });
    // Under a screen that hides the whole view, the world behind costs a software renderer whole frames.
    const auto cover = FindCover(items);
    hidden = cover != items.begin();
    first = hidden ? cover - 1 : cover;
    RecordFrom(items, first, true);
}

// A screen that opens brings pictures to read in its first frames, while most of what they draw, the world
// behind, is already there and was recorded in full.
void ViewRecorder::RecordRest(const std::vector<DrawItem>& items) {
    if (!resumption || fadeWanted) {
        Record(items);
        return;
    }
    const Resumption from = *std::exchange(resumption, std::nullopt);
    batch.GoBackTo(from.batch);
    stencilMasks = from.stencilMasks;
    stencilShape = from.stencilShape;
    stencilValue = from.stencilValue;
    // The fade is recorded between the world and the overlay, before the overlay's first item is noted.
    RecordFrom(items, from.item, from.item < std::max(first, overlay));
}

void ViewRecorder::RecordFrom(const std::vector<DrawItem>& items, Place start, bool withFade) {
    resumption.reset();
    fadeWanted = false;
    const Place middle = std::max(first, overlay);
    RecordRange(items, start, middle);
    if (withFade && (!hidden || first < overlay) && view.isScreen && view.camera && view.camera->Fade()) {
        const size_t deferred = atlas.DeferredCount();
        RecordFade(*view.camera->Fade());
        fadeWanted = !resumption && atlas.DeferredCount() > deferred;
    }
    RecordRange(items, std::max(start, middle), items.end());
}

void ViewRecorder::RecordRange(const std::vector<DrawItem>& items, Place begin, Place end) {
    for (auto item = begin; item < end; ++item) {
        Prefetch(item, items.end());
        if (Reaches(*item) && Shows(*item)) {
            NoteBefore(item);
            const size_t deferred = atlas.DeferredCount();
            Guarded("Drawing", [&] { RecordItem(*item, item < litEnd); });
            if (!resumption && atlas.DeferredCount() > deferred) {
                resumption = before;
            }
        }
    }
}

void ViewRecorder::NoteBefore(Place item) {
    if (resumption) {
        return;
    }
    before.item = item;
    before.batch = batch.Marked();
    // Assigned, not made anew, so that a frame of masked items costs no memory for it.
    before.stencilMasks = stencilMasks;
    before.stencilShape = stencilShape;
    before.stencilValue = stencilValue;
}

// The search goes from the front, over every drawable when nothing covers the view, and asks early for
// those a few places on, as the recording does. Only an interface's image is ever opaque, and the world's
// hundreds of drawables are passed by without a look at any of them.
std::vector<DrawItem>::const_iterator ViewRecorder::FindCover(const std::vector<DrawItem>& items) const {
    constexpr size_t ahead = 8;
    for (size_t index = items.size(); index > 0; --index) {
        if (index > ahead && items[index - 1 - ahead].state.onCanvas) {
            __builtin_prefetch(items[index - 1 - ahead].drawable);
        }
        if (items[index - 1].state.onCanvas && HidesView(items[index - 1])) {
            return items.begin() + static_cast<std::ptrdiff_t>(index);
        }
    }
    return items.begin();
}

bool ViewRecorder::Shows(const DrawItem& item) const {
    if (item.state.alpha <= 0 || (item.state.space != DrawSpace::World && !view.isScreen)) {
        return false;
    }
    return item.state.space == DrawSpace::Overlay ||
           (view.camera && view.camera->Sees(item.drawable->GetNode().Layer()));
}

// Most of the world lies out of view, and this spares it a painter and all that goes before one.
bool ViewRecorder::Reaches(const DrawItem& item) const {
    if (item.state.space != DrawSpace::World) {
        return true;
    }
    const Drawable& drawable = *item.drawable;
    // An outline paints beyond the bounds.
    if (const Ref<Material> material = drawable.GetMaterial();
        material && material->GetShader() == Shader::Outline) {
        return true;
    }
    const std::optional<Bounds> bounds = drawable.CullingBounds();
    if (!bounds) {
        return true;
    }
    const Bounds clip = Widened(item.state.clip, slack);
    const Bounds reach{glm::max(worldReach.min, clip.min), glm::min(worldReach.max, clip.max)};
    return reach.Overlaps(*bounds);
}

bool ViewRecorder::HidesView(const DrawItem& item) const {
    const Drawable& drawable = *item.drawable;
    if (item.state.alpha < 1 || item.state.shape || !drawable.IsOpaque() || drawable.GetMaterial() ||
        drawable.GetMaskInteraction() != MaskInteraction::None || !Shows(item)) {
        return false;
    }
    // A turned rectangle leaves corners of its bounds uncovered.
    const Matrix& matrix = drawable.GetNode().WorldMatrix();
    if (matrix[0][1] != 0 || matrix[1][0] != 0) {
        return false;
    }
    const PaintSetting setting = SettingFor(item);
    const Bounds pixels = ToPixels(drawable.WorldBounds(), setting);
    const Bounds whole{Vec2(0), Vec2(view.pixels)};
    const auto holds = [&](const Bounds& box) {
        return glm::all(glm::lessThanEqual(box.min, whole.min)) &&
               glm::all(glm::greaterThanEqual(box.max, whole.max));
    };
    return holds(setting.clip) && holds(pixels);
}

PaintSetting ViewRecorder::SettingIn(DrawSpace space) const {
    PaintSetting setting{.atlas = atlas, .batch = batch, .clip = {Vec2(0), view.pixels}};
    if (space != DrawSpace::Overlay) {
        setting.scale = Vec2(view.pixels) / worldView.Size();
        setting.offset = -worldView.min * setting.scale;
    }
    return setting;
}

PaintSetting ViewRecorder::SettingFor(const DrawItem& item) const {
    PaintSetting setting = SettingIn(item.state.space);
    const Bounds clip = ToPixels(item.state.clip, setting);
    setting.clip = {glm::max(setting.clip.min, clip.min), glm::min(setting.clip.max, clip.max)};
    setting.usesLightMap = IsLit(item) && lighting.map;
    setting.tint =
        (IsLit(item) && !lighting.map ? lighting.ambient : Color::White()).WithAlpha(item.state.alpha);
    if (view.isScreen && item.state.space == DrawSpace::World) {
        const Vec2 margin = Vec2(view.pixels) * foresight;
        setting.reach = Bounds{glm::max(-margin, clip.min), glm::min(Vec2(view.pixels) + margin, clip.max)};
        setting.densityAhead = zoomingIn;
    }
    return setting;
}

void ViewRecorder::RecordItem(const DrawItem& item, bool readsLightMap) {
    const std::optional<Stencil> stencil = PrepareStencil(item);
    if (!stencil) {
        return;
    }
    const DrawSettings settings{.readsLightMap = readsLightMap,
                                .stencil = *stencil,
                                .stencilValue = stencil == Stencil::Ignore ? 0 : stencilValue};
    if (const Ref<Material> material = item.drawable->GetMaterial()) {
        RecordWithMaterial(*item.drawable, *material, SettingFor(item), settings);
    } else {
        batch.Use(settings);
        Paint(*item.drawable, SettingFor(item));
    }
}

void ViewRecorder::RecordWithMaterial(Drawable& drawable, const Material& material, PaintSetting setting,
                                      DrawSettings settings) {
    switch (material.GetShader()) {
        case Shader::Outline: {
            PaintSetting outline = setting;
            outline.silhouette = material.GetColor("_OutlineColor");
            outline.usesLightMap = false;
            batch.Use(settings);
            RecordOutline(drawable, material.GetFloat("_OutlineThickness") / 100, outline);
            break;
        }
        case Shader::Silhouette:
            setting.silhouette = material.GetColor("_Color");
            break;
        case Shader::Grey:
            settings.program = Program::Grey;
            break;
        case Shader::Reveal:
            settings.program = Program::Reveal;
            SetRevealValues(settings, material, ToPixels(drawable.WorldBounds(), setting));
            break;
        case Shader::Plain:
        case Shader::Fade:
            break;
    }
    batch.Use(settings);
    Paint(drawable, setting);
}

// Shifted copies of the shape need no spare room around the picture in the atlas.
void ViewRecorder::RecordOutline(Drawable& drawable, float thickness, const PaintSetting& setting) {
    constexpr int copies = 12;
    const float pixels = thickness * Painter(setting, drawable.GetNode().WorldMatrix()).PixelsPerUnit();
    for (int copy = 0; copy < copies && pixels > 0; ++copy) {
        const float angle = 2 * pi * static_cast<float>(copy) / copies;
        PaintSetting shifted = setting;
        shifted.offset += Vec2(std::cos(angle), std::sin(angle)) * pixels;
        Paint(drawable, shifted);
    }
}

void ViewRecorder::RecordFade(const Material& material) {
    const float threshold = material.GetFloat("_Threshold");
    if (threshold <= 0) {
        return;
    }
    const Ref<Picture> transition = material.GetPicture("_TranTex");
    const Ref<Picture> pattern =
        material.GetFloat("_UseColor") > 0 ? nullptr : material.GetPicture("_PatternTex");
    const Picture::Placement timing = atlas.Place(transition ? *transition : *Picture::White(), 1);
    const Picture::Placement cover = atlas.Place(pattern ? *pattern : *Picture::White(), 1);
    // Without a transition picture, a border that is all there is makes it a plain cross-fade.
    const float border = transition ? std::max(material.GetFloat("_FadeBorder", 0.1f), 0.001f) : 1000;
    batch.Use({.program = Program::Fade,
               .patternTexture = cover.texture,
               .values = {Vec4(timing.uvOrigin, timing.uvSize), Vec4(cover.uvOrigin, cover.uvSize),
                          Vec4(material.GetPictureScale("_TranTex"), material.GetPictureScale("_PatternTex")),
                          pattern ? Vec4(1) : Premultiplied(material.GetColor("_Color", Color::Black())),
                          Vec4(threshold, border, material.GetFloat("_Negative"), cover.layer)}});
    Vertex* vertex = batch.AddPolygon(timing.texture, 4);
    for (const Corner& corner : CornersOf({Vec2(0), view.pixels}, Color::White())) {
        *vertex++ = {corner.position, Vec3(0, 0, timing.layer)};
    }
}

std::optional<Stencil> ViewRecorder::PrepareStencil(const DrawItem& item) {
    const MaskInteraction interaction = item.drawable->GetMaskInteraction();
    Drawable* shape = item.state.shape == item.drawable ? nullptr : item.state.shape;
    std::vector<SpriteMask*> masks;
    if (interaction != MaskInteraction::None) {
        masks = DrawOrder::MasksOf(item);
    }
    if (!masks.empty()) {
        shape = nullptr;
    } else if (!shape) {
        // On a canvas, the clipping stands in for a mask.
        const bool hidden = interaction == MaskInteraction::VisibleInsideMask && !item.state.onCanvas;
        return hidden ? std::nullopt : std::optional(Stencil::Ignore);
    }
    if (masks != stencilMasks || shape != stencilShape) {
        stencilMasks = std::move(masks);
        stencilShape = shape;
        WriteStencil(item.state.space);
    }
    return shape || interaction == MaskInteraction::VisibleInsideMask ? Stencil::Inside : Stencil::Outside;
}

void ViewRecorder::WriteStencil(DrawSpace space) {
    stencilValue = stencilValue % stencilValues + 1;
    if (stencilValue == 1) {
        batch.ClearStencil();
    }
    const PaintSetting setting = SettingIn(space);
    const auto useCutoff = [&](float cutoff) {
        batch.Use({.program = Program::Mask,
                   .stencil = Stencil::Write,
                   .stencilValue = stencilValue,
                   .values = {Vec4(std::max(cutoff, 1 / 512.0f))}});
    };
    if (stencilShape) {
        useCutoff(0.5f);
        Paint(*stencilShape, setting);
    }
    for (const SpriteMask* mask : stencilMasks) {
        useCutoff(mask->AlphaCutoff());
        Painter painter(setting, mask->GetNode().WorldMatrix());
        mask->DrawShape(painter);
    }
}

} // namespace engine
