/*
 * Registers the needle shot under proyectilBoss, adding no fields of its own.
 */
#include "enemies/lanzarAguijon.hpp"

#include "engine/registry.hpp"

ENGINE_TYPE(lanzarAguijon) { t.base<proyectilBoss>(); }
