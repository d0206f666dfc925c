#pragma once
// The names of the carrier objects: scene objects that survive scene loads and
// carry the scene parameters, the ship profile and the stage-end record between
// scenes. Each is found by its object name or its tag (both equal).

namespace portadores {

// Galaxy map to stages: itemsNave + datosEnEscenas (+ the route line child).
inline constexpr const char* mapa = "pasarObjetosParametros";
// Title screen to the loading scene: datosEnEscenas + itemsNave.
inline constexpr const char* menuPrincipal = "pasarObjetosParametrosMenuPrincipal";
// Planet stage back to the map: itemNave2 + datosEnEscenas; made from the template of the same name.
inline constexpr const char* finalNivel = "pasarObjetosParametrosFinalNivel";

}  // namespace portadores
