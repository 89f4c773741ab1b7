#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace trovelle::CsvReader {

/// Rows of comma-separated fields. Quotes keep commas and line breaks, and two quotes inside them give one.
/// Blank lines, and the indentation of any line but the first, are skipped.
std::vector<std::vector<std::string>> Parse(std::string_view source);

} // namespace trovelle::CsvReader
