/*
 * Registers four components with the engine; only posicionarAnimacionNave exposes a field.
 */
#include "ship/componentesVacios.hpp"

ENGINE_TYPE(calcularTotal) {}
ENGINE_TYPE(salvarNaveEntera) {}
ENGINE_TYPE(colision_limites) {}
ENGINE_TYPE(posicionarAnimacionNave) { t.field("state", &posicionarAnimacionNave::state); }
