#pragma once

#include <string>

namespace engine {
class Flowchart;
} // namespace engine

namespace trovelle::SubstituteText {

/// Fills in {%Key} from the texts, and {$name} from the flowchart's private variables or, for a GUID, the
/// save. What cannot be resolved becomes [%Key] or [$name]; a text in which nothing can be comes back
/// untouched.
std::string SubstituteVariables(const std::string& input, const engine::Flowchart* flowchart);

} // namespace trovelle::SubstituteText
