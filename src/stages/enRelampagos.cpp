/*
 * Table row: red numbers, the "relampago" effect, no sand marking.
 */
#include "stages/enRelampagos.hpp"

const TablaClima enRelampagos::kTabla{"PROTECCION IV", "PROTECTION IV", 1.0f, "relampago", engine::colors::red, false};

ENGINE_TYPE(enRelampagos) { CLIMA_DANINO_CAMPOS(enRelampagos); }
