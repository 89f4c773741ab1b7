#pragma once

#include "engine/base/Codec.hpp"
#include "engine/base/Text.hpp"

namespace trovelle {

/// The key of a text, with the values for its {0}, {1} and so on. Content writes just the key.
struct LocalizedString {
    std::string key;
    std::vector<engine::FormatArgument> parameters;

    /// In the language that is selected now.
    std::string Text() const;
    std::string ToString() const { return Text(); }

    template <class T>
    void AddParameter(T value) {
        if constexpr (std::is_convertible_v<T, std::string_view> && !std::is_same_v<T, std::string>) {
            AddParameter(std::string(value));
        } else {
            parameters.push_back(
                [value](std::string_view pattern) { return engine::FormatValue(value, pattern); });
        }
    }
    void ClearParameters() { parameters.clear(); }
};

} // namespace trovelle

namespace engine {
DECLARE_CODEC(trovelle::LocalizedString);
}
