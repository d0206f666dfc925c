/*
 * Registers the type with its base and adds no fields.
 */
#include "weapons/espStellar.hpp"

#include "engine/registry.hpp"

ENGINE_TYPE(espStellar) { t.base<disparadorEspecial>(); }
