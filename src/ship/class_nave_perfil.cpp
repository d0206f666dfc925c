// class_nave: the ship values taken from the carried profile.
#include "ship/class_nave.hpp"

#include <algorithm>

#include "core/datosEnEscenas.hpp"
#include "engine/log.hpp"
#include "ship/itemsNave.hpp"
#include "ship/class_nave_apoyo.hpp"

using engine::GameObject;
using engine::Ref;
using engine::Time;
using namespace nave_apoyo;

// Copies the carried profile over the ship's fields. Without a carrier or a profile it returns
// before the first assignment, so the ship is never left half filled.
void class_nave::rellenarValoresNave() {
  itemsNave* p = pasarObjetosParametros ? pasarObjetosParametros->getComponent<itemsNave>() : nullptr;
  if (!p) {
    engine::logWarning("class_nave: the map carrier holds no ship profile; the ship keeps its own values");
    return;
  }
  totalDisparos = p->totalDisparos;
  nivels = p->nivels;
  dificultad = p->dificultad;
  score = p->score;
  experiencia = p->experiencia;
  energia = p->energia;
  suerte = p->suerte;
  shield = p->shield;
  misiles = p->misiles;
  bombas = p->bombas;
  vidas = p->vidas;
  continues = p->continues;
  dinero = p->dinero;
  capacidad = p->capacidad;
  // The world number comes from datosEnEscenas on the same carrier; when that component is
  // missing, mundoActual keeps its value.
  if (auto* d = pasarObjetosParametros->getComponent<datosEnEscenas>()) mundoActual = d->MundoActual();
  muertos = p->Muertos();
  velocidadDisparos = p->velocidad_balas;
  MAXSHIELD = p->MAXSHIELD;
  // 16 bits on the ship: the profile's value is narrowed (70000 arrives as 4464).
  MAXVELOCIDAD = static_cast<int16_t>(p->MAXVELOCIDAD);
  // Lasts only until the next steered step, where fixedUpdate replaces it with the slider's speed.
  Velocidad = p->velocidad;
  MAXTURBO = p->MAXTURBO;
  MAXENERGIA = p->MAXENERGIA;
  boolconteoGolpesParedesMineral = p->conteoGolpesParedesMineral;
  booldestruyeFloras = p->destruyeFloras;
  booldetienePlanetasGO = p->detienePlanetasGO;
  boolquitaClimasGO = p->quitaClimasGO;
  boolnextFoes = p->nextFoes;
  boolUsarExtincion = p->usarExtincion;
  // Always 40 slots: a shorter or missing table fills the rest as not owned.
  nombreHabilidades.assign(nave_rules::SLOTS_HABILIDADES, "");
  cantidadHabilidades.assign(nave_rules::SLOTS_HABILIDADES, 0);
  // Counts and names are bounded separately: with 25 counts and 20 names, slots 20 to 24 get a
  // count and an empty name.
  for (size_t i = 0; i < nave_rules::SLOTS_HABILIDADES; ++i) {
    if (i < p->cantidadHabilidades.size()) cantidadHabilidades[i] = p->cantidadHabilidades[i];
    if (i < p->nombreHabilidades.size()) nombreHabilidades[i] = p->nombreHabilidades[i];
  }
  engine::logInfo("asignar habilidades");
  // The ship's own number of specials is kept; those the profile lacks become 0, so no old count
  // survives.
  for (size_t i = 0; i < cantidadEspeciales.size(); ++i)
    cantidadEspeciales[i] = i < p->cantidadEspeciales.size() ? p->cantidadEspeciales[i] : 0;
  cantElementosPerfil = p->cantElementos;
  // Must follow the copy of MAXSHIELD, or the shield count would start from the previous maximum.
  conteoShield = MAXSHIELD;
}
