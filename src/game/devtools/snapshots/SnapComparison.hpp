#pragma once

#include "game/Common.hpp"

namespace trovelle {

/// One variable in which two saves differ.
struct varList {
    std::string idVar;
    std::string name;
    std::string val1;
    std::string val2;
};

/// The differences within one collection.
struct snapComparison {
    std::string collection;
    std::vector<varList> variables;
};

/// What the second save has that the first has not, in the order of first difference. Both must be save
/// texts.
std::vector<snapComparison> CompareSaves(const std::string& first, const std::string& second);
std::string ComparisonText(const std::vector<snapComparison>& groups);

} // namespace trovelle
