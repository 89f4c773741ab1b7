/*
 * Loads the tag assets and replaces their marks in a text. The tags work one after another on the
 * same text, so a later one also sees what an earlier one has put in.
 */
#include "engine/flowchart/dialog/CustomTag.hpp"

#include "engine/Describe.hpp"
#include "engine/base/Text.hpp"

namespace engine {

DESCRIBE(CustomTag, DataAsset) {
    type.Field("start", &CustomTag::start).Required();
    type.Field("end", &CustomTag::end);
    type.Field("replaceStartWith", &CustomTag::replaceStartWith);
    type.Field("replaceEndWith", &CustomTag::replaceEndWith);
}

std::string CustomTag::ApplyAll(std::string text) {
    for (const auto& tag : Assets::LoadAll<CustomTag>("DialogueTags")) {
        text = Replace(text, tag->start, tag->replaceStartWith);
        // The closing mark is replaced only if it and its replacement are both given, whereas an
        // empty replacement simply removes the opening mark.
        if (!tag->end.empty() && !tag->replaceEndWith.empty()) {
            text = Replace(text, tag->end, tag->replaceEndWith);
        }
    }
    return text;
}

} // namespace engine
