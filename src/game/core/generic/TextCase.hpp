#pragma once

#include <string>
#include <string_view>

// Turns identifiers into words and back. Only the letters A to Z count as letters.
namespace trovelle {

/// "NewGameButton" gives "New Game Button".
std::string SplitByCapital(std::string_view text);
/// "myValue2Name" gives "My Value 2 Name".
std::string ToTitleCase(std::string_view text);
/// ToTitleCase in lower case, with one more space before each digit.
std::string ToTitleLowerCase(std::string_view text);
/// "Hello" gives "hello".
std::string ToCamelCase(std::string_view text);
/// "hello big world" gives "HelloBigWorld".
std::string ToPascalCase(std::string_view text);

} // namespace trovelle
