#include "engine/ui/text/GlyphFields.hpp"

#include <sys/resource.h>

#include <map>
#include <mutex>
#include <thread>

#include "engine/ui/text/FieldMaker.hpp"

namespace engine {
namespace {

// Letters by how often they appear in English and Spanish, then digits, signs and the accented letters.
constexpr std::u32string_view commonest =
    U"eaoisnrtlcdumphgbyfvwkqjxzEAOISNRTLCDUMPHGBYFVWKQJXZ0123456789.,!?'’:;-()/"
    U"%+\"&*…–—“”¡¿áéíóúñüÁÉÍÓÚÑÜ€$#@";
/// Behind the thread that draws, which must never wait for it.
constexpr int aheadNiceness = 10;

/// The fields, the maker that the drawing thread uses, and the thread that works ahead, stopped first.
class Store {
public:
    GlyphField Get(GlyphId glyph) {
        if (auto made = Find(glyph)) {
            return *made;
        }
        GlyphField field = drawing.Make(glyph);
        Keep(glyph, field);
        if (!ahead.joinable()) {
            ahead = std::jthread([this](const std::stop_token& stop) { MakeAhead(stop); });
        }
        return field;
    }

private:
    std::optional<GlyphField> Find(GlyphId glyph) {
        const std::scoped_lock lock(mutex);
        const auto found = fields.find(glyph);
        return found == fields.end() ? std::nullopt : std::optional(found->second);
    }

    void Keep(GlyphId glyph, const GlyphField& field) {
        const std::scoped_lock lock(mutex);
        fields.try_emplace(glyph, field);
    }

    void MakeAhead(const std::stop_token& stop) {
        setpriority(PRIO_PROCESS, 0, aheadNiceness);
        FieldMaker maker;
        for (const char32_t character : commonest) {
            const auto glyph = maker.Find(character);
            if (stop.stop_requested()) {
                return;
            }
            if (glyph && !Find(*glyph)) {
                Keep(*glyph, maker.Make(*glyph));
            }
        }
    }

    std::mutex mutex;
    std::map<GlyphId, GlyphField> fields;
    FieldMaker drawing;
    std::jthread ahead;
};

} // namespace

GlyphField GlyphFields::Get(GlyphId glyph) {
    static Store store;
    return store.Get(glyph);
}

} // namespace engine
