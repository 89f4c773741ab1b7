#pragma once

#include "engine/assets/DataAsset.hpp"

namespace engine {

/// A writer's shorthand in spoken lines, such as {em}...{/em}. They are the assets under DialogueTags/.
class CustomTag : public DataAsset {
public:
    static std::string ApplyAll(std::string text);

private:
    std::string start;
    std::string end;
    std::string replaceStartWith;
    std::string replaceEndWith;

    DESCRIBED(CustomTag);
};

} // namespace engine
