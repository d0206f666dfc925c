#pragma once
// What the game can use of a number that a scene or template sets on a field:
// a value outside keeps the field's default, with a warning that names the file
// and the member. Declared next to the type's registration:
//     engine::limitField("TileGeneration", "verticesPorLado", 2, 33);
// Every array field of a scene or template holds at most kMaxFieldItems entries.
#include <cstddef>
#include <string>
#include <string_view>

#include "engine/json.hpp"

namespace engine {

// The most entries an array field of a scene or template may hold (the game's
// own data holds a few hundred at most); a longer one keeps the field's default.
inline constexpr size_t kMaxFieldItems = 4096;

// Declares the range of a number field (or of each number of an array field) of
// that very type (a type derived from it declares its own);
// returns true so that it can initialise a static at namespace scope.
bool limitField(std::string_view type, std::string_view field, double lo, double hi);
// Why the value set on type.field cannot be used; empty when it can.
std::string fieldValueProblem(std::string_view type, std::string_view field, const Json& value);
// The same, with the type's ranges looked up once for all its fields
// (null when the type declares none).
struct TypeLimits;
const TypeLimits* typeLimits(std::string_view type);
std::string fieldValueProblem(const TypeLimits* limits, std::string_view field, const Json& value);

}  // namespace engine
