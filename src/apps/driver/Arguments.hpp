#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace driver {

/// Ends the run: a command was written wrongly or could not be carried out.
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The words of one script line, taken from left to right. Double quotes keep blanks inside a word.
class Arguments {
public:
    explicit Arguments(std::string_view line);

    bool AtEnd() const { return rest.empty(); }
    bool NextIsQuoted() const { return rest.starts_with('"'); }

    /// Takes these words if they come next.
    bool Skip(std::string_view words);
    /// `what` names the word in the failure when it is missing.
    std::string Word(std::string_view what);
    float Number(std::string_view what);
    /// All that is left, without the quotes if it stands in a pair.
    std::string Rest();
    void RequireEnd() const;

private:
    std::string rest;
};

} // namespace driver
