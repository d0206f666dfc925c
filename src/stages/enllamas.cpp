/*
 * Table row: red numbers, the "fuego" effect, no sand marking.
 */
#include "stages/enllamas.hpp"

const TablaClima enllamas::kTabla{"PROTECCION II", "PROTECTION II", 1000.0f, "fuego", engine::colors::red, false};

ENGINE_TYPE(enllamas) { CLIMA_DANINO_CAMPOS(enllamas); }
