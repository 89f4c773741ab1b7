/*
 * Turns a key and its parameters into the text to show, and reads and writes just the key in
 * content.
 */
#include "game/shell/localization/LocalizedString.hpp"

#include "game/shell/localization/Localization.hpp"

std::string trovelle::LocalizedString::Text() const {
    const std::string text = Localization::Get(key);
    // Without parameters the text skips formatting, so its braces stay as written.
    return parameters.empty() ? text : engine::FormatArguments(text, parameters);
}

namespace engine {

void Codec<trovelle::LocalizedString>::Read(trovelle::LocalizedString& text, const Json& json,
                                            ReadContext& context) {
    Codec<std::string>::Read(text.key, json, context);
    if (!text.key.empty()) {
        // An empty key means no text, so no name is noted.
        context.NoteName(AssetKind::Text, text.key);
    }
}

Json Codec<trovelle::LocalizedString>::Write(const trovelle::LocalizedString& text) {
    return text.key;
}

} // namespace engine
