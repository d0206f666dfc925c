#pragma once
// Tints an object and its children: a sprite takes the colour as its own, any
// other renderer as its material's colour.
#include "engine/assets.hpp"

namespace engine {
class GameObject;
}

// `tambienInactivos` reaches the children that are switched off as well.
void pintar(engine::GameObject& objeto, const engine::Color& color, bool tambienInactivos = false);
