/*
 * Shared by the enum codecs: each passes its own name table, which is searched in order for both
 * directions.
 */
#pragma once
// Enums in scene files: written by name ("point"), read by name (any case) or number.
#include <string>
#include <utility>

#include "engine/registry.hpp"

namespace engine::detail {

template <class E, size_t N>
Json encodeEnumName(E v, const std::pair<const char*, E> (&names)[N]) {
  for (auto& [n, e] : names)
    if (e == v) return n;
  // A value without a name is still written, as its number.
  return static_cast<int>(v);
}

template <class E, size_t N>
bool decodeEnumName(const Json& j, E& v, const std::pair<const char*, E> (&names)[N], CodecContext& c) {
  if (j.is_number_integer()) {
    int64_t i = j.get<int64_t>();
    // The number is cast directly, not looked up, so a table of three names accepts 0 to 2 and
    // expects those to be the enumerators' values.
    if (i < 0 || i >= static_cast<int64_t>(N)) return c.error = "enum value out of range", false;
    v = static_cast<E>(i);
    return true;
  }
  if (!j.is_string()) return c.error = "expected a name", false;
  std::string s;
  // Only the input is lowered, and only A to Z; table names must already be lower case.
  for (char ch : j.get<std::string>()) s.push_back(static_cast<char>(ch >= 'A' && ch <= 'Z' ? ch - 'A' + 'a' : ch));
  std::string all;
  for (auto& [n, e] : names) {
    if (s == n) return v = e, true;
    all += all.empty() ? n : std::string(", ") + n;
  }
  return c.error = "\"" + j.get<std::string>() + "\" is none of " + all, false;
}

}  // namespace engine::detail
