/*
 * Registers the type under the special trigger, adding no fields.
 */
#include "weapons/espCosmic.hpp"

#include "engine/registry.hpp"

ENGINE_TYPE(espCosmic) { t.base<disparadorEspecial>(); }
