/*
 * Registers by name the operation that sets the time scale to 1.
 */
#include "ship/regresarTiempo.hpp"

ENGINE_TYPE(regresarTiempo) { t.op("regresarTiempoNormal", &regresarTiempo::regresarTiempoNormal); }
