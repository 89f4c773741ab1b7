/*
 * Changes the case and spacing of identifiers one byte at a time. The splitting functions share
 * one loop, WithSpacesBefore, and differ in the test they hand it.
 */
#include "game/core/generic/TextCase.hpp"

#include "engine/base/Text.hpp"

namespace trovelle {
namespace {

bool IsUpper(char letter) {
    return letter >= 'A' && letter <= 'Z';
}

bool IsLower(char letter) {
    return letter >= 'a' && letter <= 'z';
}

bool IsDigit(char letter) {
    return letter >= '0' && letter <= '9';
}

char Upper(char letter) {
    return IsLower(letter) ? static_cast<char>(letter - 'a' + 'A') : letter;
}

// The test gets a position in the unspaced text rather than a letter, so that it can also look at
// the letter before.
template <class Test>
std::string WithSpacesBefore(std::string_view text, Test needsSpace) {
    std::string spaced;
    for (size_t index = 0; index < text.size(); ++index) {
        if (needsSpace(index)) {
            spaced += ' ';
        }
        spaced += text[index];
    }
    return spaced;
}

// A capital after a capital begins no word, so "myHTTPValue" becomes "My HTTPValue"; nor does a
// small letter after a digit, so "2nd" stays whole.
bool BeginsWord(char before, char letter) {
    return (IsDigit(before) && IsUpper(letter)) || (IsLower(before) && (IsUpper(letter) || IsDigit(letter)));
}

} // namespace

std::string SplitByCapital(std::string_view text) {
    // Each capital after the first letter is split off: "HTTPName" gives "H T T P Name".
    return WithSpacesBefore(text, [text](size_t index) { return index > 0 && IsUpper(text[index]); });
}

std::string ToTitleCase(std::string_view text) {
    // Starting at the third letter keeps a single first letter joined to its word: "xPosition"
    // gives "XPosition".
    std::string title = WithSpacesBefore(
        text, [text](size_t index) { return index > 1 && BeginsWord(text[index - 1], text[index]); });
    if (!title.empty()) {
        title.front() = Upper(title.front());
    }
    return title;
}

std::string ToTitleLowerCase(std::string_view text) {
    // Lowering comes second, because the capitals mark where words begin. "myValue12" is "my value
    // 12" here, then each digit gets its space, which leaves two before the 1.
    const std::string lower = engine::ToLower(ToTitleCase(text));
    return WithSpacesBefore(lower, [&lower](size_t index) { return IsDigit(lower[index]); });
}

std::string ToCamelCase(std::string_view text) {
    return !text.empty() && IsUpper(text.front()) ? engine::ToLower(text.substr(0, 1)).append(text.substr(1))
                                                  : std::string(text);
}

std::string ToPascalCase(std::string_view text) {
    std::string joined;
    for (size_t index = 0; index < text.size(); ++index) {
        if (index == 0 || text[index - 1] == ' ') {
            joined += Upper(text[index]);
        } else if (text[index] != ' ') {
            joined += text[index];
        }
    }
    return joined;
}

} // namespace trovelle
