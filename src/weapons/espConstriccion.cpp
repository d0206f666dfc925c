/*
 * Registers the type under the special trigger, with no fields added.
 */
#include "weapons/espConstriccion.hpp"

#include "engine/registry.hpp"

ENGINE_TYPE(espConstriccion) { t.base<disparadorEspecial>(); }
