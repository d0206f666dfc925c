/*
 * Turns numbers into text and back, converts between UTF-8 and code points for casing and cutting,
 * and measures how deeply JSON text is nested. The parsers share one strict template: a text with
 * anything left over gives no value, and the narrower variants add a range check or a fallback on
 * top. Casing and substrings decode to a vector of code points, work on that and encode the result
 * again. Nothing is kept between calls.
 */
#include "engine/text.hpp"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdio>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {

// Separate from the double version because the shortest digits depend on the type: 0.1f gives
// "0.1" here, but widened to double it would give "0.10000000149011612".
std::string formatShortest(float value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  char buf[64];
  auto r = std::to_chars(buf, buf + sizeof buf, value);
  return std::string(buf, r.ptr);
}

std::string formatShortest(double value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  char buf[64];
  auto r = std::to_chars(buf, buf + sizeof buf, value);
  return std::string(buf, r.ptr);
}

std::string formatFixed(double value, int decimals) {
  if (decimals < 0) decimals = 0;
  if (decimals > 15) decimals = 15;
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  char buf[128];
  auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, decimals);
  if (r.ec != std::errc()) return "0";
  std::string s(buf, r.ptr);
  // "-0.00" reads as zero
  bool allZero = true;
  // Rounding can leave a sign on nothing: -0.001 with 2 decimals comes out as "-0.00". With no
  // digit from 1 to 9 the sign goes and "0.00" is returned; "-0.01" keeps its sign.
  for (char c : s)
    if (c >= '1' && c <= '9') allZero = false;
  if (allZero && !s.empty() && s[0] == '-') s.erase(0, 1);
  return s;
}

// F and N, in either case, read the decimals after the letter: "F1" turns 3.14159 into "3.1". A
// letter alone, or one followed by something that is no number, means 2. Other formats, and an
// empty one, give the shortest text.
std::string formatNumber(double value, std::string_view format) {
  if (!format.empty() && (format[0] == 'F' || format[0] == 'f' || format[0] == 'N' || format[0] == 'n')) {
    int decimals = 2;
    if (format.size() > 1) decimals = parseIntOr(format.substr(1), 2);
    return formatFixed(value, decimals);
  }
  return formatShortest(value);
}

namespace {
// The whole text (spaces around it and a leading '+' allowed) as a T, or none.
template <class T>
std::optional<T> parseWhole(std::string_view text) {
  text = trim(text);
  if (text.empty()) return std::nullopt;
  if (text[0] == '+') text.remove_prefix(1);
  T v = 0;
  auto r = std::from_chars(text.data(), text.data() + text.size(), v);
  // from_chars stops at the first character it cannot use and still reports success, so "12px"
  // would give 12; the end pointer must reach the end of the text. A number too large for T is
  // refused through the error code.
  if (r.ec != std::errc() || r.ptr != text.data() + text.size()) return std::nullopt;
  return v;
}
}  // namespace

std::optional<int64_t> parseInt(std::string_view text) { return parseWhole<int64_t>(text); }

std::optional<int> parseInt32(std::string_view text) {
  auto v = parseInt(text);
  if (!v || *v < INT32_MIN || *v > INT32_MAX) return std::nullopt;
  return static_cast<int>(*v);
}

std::optional<double> parseDouble(std::string_view text) { return parseWhole<double>(text); }

int parseIntOr(std::string_view text, int fallback) {
  auto v = parseInt32(text);
  return v ? *v : fallback;
}

// The lead byte tells the length in its top bits and each later byte holds six bits: U+00E9
// becomes 0xC3 (0xC0 | 3) and 0xA9 (0x80 | 0x29).
void appendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

std::vector<char32_t> decodeUtf8(std::string_view s) {
  std::vector<char32_t> out;
  out.reserve(s.size());
  size_t i = 0;
  while (i < s.size()) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    int len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
    if (len == 0 || i + len > s.size()) {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    char32_t cp = len == 1 ? c : len == 2 ? (c & 0x1F) : len == 3 ? (c & 0x0F) : (c & 0x07);
    bool ok = true;
    for (int k = 1; k < len; ++k) {
      unsigned char cc = static_cast<unsigned char>(s[i + k]);
      if ((cc & 0xC0) != 0x80) {
        ok = false;
        break;
      }
      cp = (cp << 6) | (cc & 0x3F);
    }
    if (!ok) {
      // Only the lead byte is used up, so the bytes after it are read again as possible starts: E2
      // 41 42 gives U+FFFD, 'A', 'B'.
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    out.push_back(cp);
    i += len;
  }
  return out;
}

std::string encodeUtf8(const std::vector<char32_t>& cps) {
  std::string out;
  out.reserve(cps.size());
  for (char32_t cp : cps) appendUtf8(out, cp);
  return out;
}

namespace {
char32_t upper(char32_t c) {
  if (c >= 'a' && c <= 'z') return c - 32;
  // Small Latin-1 letters lie 32 above their capitals; 0xF7, the division sign, sits among them
  // but has no case.
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 32;
  if (c == 0xFF) return 0x178;
  if (c >= 0x100 && c <= 0x17F && (c % 2 == 1) && c != 0x131 && c != 0x138 && c != 0x149 && c != 0x17F)
    return c - 1;
  return c;
}
char32_t lower(char32_t c) {
  if (c >= 'A' && c <= 'Z') return c + 32;
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;
  if (c == 0x178) return 0xFF;
  if (c >= 0x100 && c <= 0x17F && (c % 2 == 0) && c != 0x130 && c != 0x138) return c + 1;
  return c;
}
}  // namespace

std::string toUpper(std::string_view text) {
  auto cps = decodeUtf8(text);
  for (auto& c : cps) c = upper(c);
  return encodeUtf8(cps);
}

std::string toLower(std::string_view text) {
  auto cps = decodeUtf8(text);
  for (auto& c : cps) c = lower(c);
  return encodeUtf8(cps);
}

size_t utf8Length(std::string_view text) { return decodeUtf8(text).size(); }

std::string utf8Substr(std::string_view text, size_t start, size_t count) {
  auto cps = decodeUtf8(text);
  if (start >= cps.size()) return {};
  // The count is compared with what is left because start + count could wrap around. With 5 code
  // points, start 3 and count 10, 10 > 2 puts the end at 5.
  size_t end = count == std::string::npos || count > cps.size() - start ? cps.size() : start + count;
  return encodeUtf8(std::vector<char32_t>(cps.begin() + static_cast<long>(start), cps.begin() + static_cast<long>(end)));
}

std::string utf8DropFirst(std::string_view text, size_t n) { return utf8Substr(text, n); }

std::vector<std::string> split(std::string_view text, char sep) {
  std::vector<std::string> out;
  size_t start = 0;
  // Runs one step past the last character so that the final piece is added too: "a,,b" gives "a",
  // "" and "b", and an empty text gives one empty piece.
  for (size_t i = 0; i <= text.size(); ++i) {
    if (i == text.size() || text[i] == sep) {
      out.emplace_back(text.substr(start, i - start));
      start = i + 1;
    }
  }
  return out;
}

std::string_view trim(std::string_view t) {
  while (!t.empty() && (t.front() == ' ' || t.front() == '\t' || t.front() == '\r' || t.front() == '\n')) t.remove_prefix(1);
  while (!t.empty() && (t.back() == ' ' || t.back() == '\t' || t.back() == '\r' || t.back() == '\n')) t.remove_suffix(1);
  return t;
}

size_t jsonNestingDepth(std::string_view json) {
  size_t depth = 0, deepest = 0;
  bool inString = false;
  const char* p = json.data();
  const size_t n = json.size();
  for (size_t i = 0; i < n; ++i) {
#if defined(__SSE2__)
    // Bytes that are none of " \ [ { ] } change nothing: sixteen at a time are
    // passed over up to the first that is one of them.
    if (i + 16 <= n) {
      const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
      const __m128i marks = _mm_or_si128(
          _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8('"')), _mm_cmpeq_epi8(v, _mm_set1_epi8('\\'))),
                       _mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8('[')), _mm_cmpeq_epi8(v, _mm_set1_epi8('{')))),
          _mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8(']')), _mm_cmpeq_epi8(v, _mm_set1_epi8('}'))));
      const unsigned found = static_cast<unsigned>(_mm_movemask_epi8(marks));
      if (found == 0) {
        i += 15;
        continue;
      }
      // Bit k of the mask stands for byte i + k, so the number of trailing zeros is the distance
      // to the first marked byte.
      i += static_cast<size_t>(std::countr_zero(found));
    }
#endif
    const char c = p[i];
    if (inString) {
      // The character after a backslash is passed over, so an escaped quote does not end the
      // string.
      if (c == '\\')
        ++i;
      else if (c == '"')
        inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      deepest = std::max(deepest, ++depth);
    } else if ((c == ']' || c == '}') && depth > 0) {
      --depth;
    }
  }
  return deepest;
}

}  // namespace engine
