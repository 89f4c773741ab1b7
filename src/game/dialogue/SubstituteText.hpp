#pragma once

#include <string>

namespace engine {
class Flowchart;
class Problems;
struct SpokenText;
} // namespace engine

namespace trovelle::SubstituteText {

/// Fills in {%Key} from the texts, and {$name} from the flowchart's private variables or, for a GUID, the
/// save. What cannot be resolved becomes [%Key] or [$name]; a text in which nothing can be comes back
/// untouched.
std::string SubstituteVariables(const std::string& input, const engine::Flowchart* flowchart);

/// A shown {$name} must be a private variable of the flowchart, or a GUID of the save; and since a text
/// may itself hold markers, a line shows variables or texts, never both.
void CheckMarkers(const engine::SpokenText& spoken, const engine::Flowchart& flowchart,
                  engine::Problems& problems);

} // namespace trovelle::SubstituteText
