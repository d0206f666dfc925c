/*
 * Table row: null skill names select the ship's PROTECCIONVI instead.
 */
#include "stages/enTormentaGaseosa.hpp"

const TablaClima enTormentaGaseosa::kTabla{nullptr, nullptr, 1.0f, "fuegoFrio", engine::colors::red, false};

ENGINE_TYPE(enTormentaGaseosa) { CLIMA_DANINO_CAMPOS(enTormentaGaseosa); }
