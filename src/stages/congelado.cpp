/*
 * Table row: blue numbers, the "fuegoFrio" effect, no sand marking.
 */
#include "stages/congelado.hpp"

const TablaClima congelado::kTabla{"PROTECCION I", "PROTECTION I", 1000.0f, "fuegoFrio", engine::colors::blue, false};

ENGINE_TYPE(congelado) { CLIMA_DANINO_CAMPOS(congelado); }
