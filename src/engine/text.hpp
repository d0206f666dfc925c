#pragma once
// Text helpers: invariant number formatting, safe parsing and UTF-8 case mapping.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Shortest text that reads back to the same float / double ("0.1", "3", "-2.5").
std::string formatShortest(float value);
std::string formatShortest(double value);
// Fixed number of decimals, invariant culture ("3.14").
std::string formatFixed(double value, int decimals);
// Standard numeric format strings of the kind "F0", "F1", "F2" ("F" alone is "F2").
std::string formatNumber(double value, std::string_view format);

// Integer parsing that never throws: surrounding spaces allowed, nothing else.
std::optional<int64_t> parseInt(std::string_view text);
std::optional<int> parseInt32(std::string_view text);
std::optional<double> parseDouble(std::string_view text);
int parseIntOr(std::string_view text, int fallback);

// UTF-8 upper / lower casing of ASCII and Latin-1 letters (á -> Á, ñ -> Ñ, ü -> Ü);
// other characters (¿, ¡, digits) are kept as they are.
std::string toUpper(std::string_view text);
std::string toLower(std::string_view text);

// Code points <-> UTF-8. Invalid bytes decode as U+FFFD.
std::vector<char32_t> decodeUtf8(std::string_view text);
std::string encodeUtf8(const std::vector<char32_t>& codepoints);
void appendUtf8(std::string& out, char32_t cp);
// Number of code points.
size_t utf8Length(std::string_view text);
// Drops the first n code points (all of them when the text is shorter).
std::string utf8DropFirst(std::string_view text, size_t n);
// Code-point substring, clamped to the text.
std::string utf8Substr(std::string_view text, size_t start, size_t count = std::string::npos);

// Deepest nesting of [ and { in JSON text, outside strings (read without recursion,
// so any text is safe to measure before it is parsed).
size_t jsonNestingDepth(std::string_view json);
// Documents nested deeper than this are refused before parsing.
inline constexpr size_t kMaxJsonDepth = 256;

std::vector<std::string> split(std::string_view text, char separator);
std::string_view trim(std::string_view text);

}  // namespace engine
