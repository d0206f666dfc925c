#pragma once
// The ship's shot on a surface target (a prop or a terrain tile): the critical
// roll gives double damage with the "critical" caption, else the plain damage
// number in magenta, both shown at the hit point.
#include <glm/vec3.hpp>

class class_nave;

namespace terreno {

// Rolls the hit at point P and shows its number; returns the damage to add.
int golpeDeDisparo(class_nave& nave, const glm::vec3& P);

}  // namespace terreno
