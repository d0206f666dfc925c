/*
 * Table row: red numbers, the "fuegoFrio" effect and sand marking switched on.
 */
#include "stages/conArenaconFrio.hpp"

const TablaClima conArenaconFrio::kTabla{"REACTOR POTENCIA", "POWER REACTOR", 1000.0f, "fuegoFrio", engine::colors::red, true};

ENGINE_TYPE(conArenaconFrio) { CLIMA_DANINO_CAMPOS(conArenaconFrio); }
