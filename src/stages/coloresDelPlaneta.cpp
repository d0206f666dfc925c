/*
 * Collects colours in a fixed number of slots and uses them to tint a row of spawned backdrop
 * objects. crearVectorColores must run first, because it sizes both the colour list and the object
 * list; rellenarColoresMundo then fills slots and advances conteo. After that, cargarImagenesFondo
 * spawns the row and tints it by kind, while colorearObjetosAleatoriamente repaints the existing
 * row slot by slot.
 */
#include "stages/coloresDelPlaneta.hpp"

#include <algorithm>
#include <optional>

#include "core/pintar.hpp"
#include "engine/random.hpp"
#include "engine/render/renderers.hpp"

namespace colores_planeta {

std::optional<size_t> indiceColor(int conteo) {
  if (conteo <= 0) return std::nullopt;
  // An empty range ([0, 0) for a single colour) gives its low end.
  return static_cast<size_t>(std::clamp(engine::Random::range(0, conteo - 1), 0, conteo - 1));
}

}  // namespace colores_planeta

const std::vector<const char*>& coloresDelPlaneta::tiposFondo() {
  static const std::vector<const char*> k{"arbolero", "arbustos", "arbustos2", "platanero", "rocas", "rocas2", "rocas3"};
  return k;
}

void coloresDelPlaneta::crearVectorColores(int tam) {
  // The size is clamped to 0..65536 before the cast, so a negative count cannot turn into a huge
  // unsigned one.
  const size_t n = static_cast<size_t>(std::clamp(tam, 0, 1 << 16));
  arregloColores.assign(n, Color32{});
  objetosFondo.assign(n, {});
  conteo = 0;
}

void coloresDelPlaneta::rellenarColoresMundo(Color32 c) {
  if (conteo < 0 || static_cast<size_t>(conteo) >= arregloColores.size()) return;
  arregloColores[static_cast<size_t>(conteo++)] = c;
}

void coloresDelPlaneta::cargarImagenesFondo() {
  const auto& tipos = tiposFondo();
  std::vector<std::optional<Color32>> colorDelTipo(tipos.size());
  // conteo is a public field, so it is capped to the list's real size before an index is drawn
  // from it.
  const int guardados = std::min<int>(conteo, static_cast<int>(arregloColores.size()));
  for (size_t i = 0; i < objetosFondo.size(); ++i) {
    const size_t k = static_cast<size_t>(engine::Random::range(0, static_cast<int>(tipos.size())));
    const auto a = colores_planeta::indiceColor(guardados);
    const glm::vec3 p = posicionObjetosPlaneta + glm::vec3(0.8f * static_cast<float>(i), 0, 0);
    engine::GameObject* o = engine::instantiate(engine::Template{std::string("objetosFondoPlanetas/") + tipos[k]}, p,
                                                glm::quat(1, 0, 0, 0));
    // A template that cannot be instantiated leaves its slot empty, and later objects keep their
    // spacing: slot 3 still stands at x = 480 + 2.4 by default.
    if (!o) continue;
    o->transform().setLocalScale(glm::vec3(0.25f));
    objetosFondo[i] = o;
    // The first object spawned of a kind fixes that kind's colour, and later ones of the same kind
    // reuse it even though a fresh index was drawn for them.
    if (!colorDelTipo[k] && a) colorDelTipo[k] = arregloColores[*a];
    if (colorDelTipo[k]) pintar(*o, colorDelTipo[k]->toColor(), true);
  }
}

void coloresDelPlaneta::colorearObjetosAleatoriamente() {
  const size_t n = std::min(objetosFondo.size(), arregloColores.size());
  for (size_t i = 0; i < n; ++i)
    if (engine::GameObject* o = objetosFondo[i].get()) pintar(*o, arregloColores[i].toColor(), true);
}

ENGINE_TYPE(coloresDelPlaneta) {
  t.field("colorPlaneta1", &coloresDelPlaneta::colorPlaneta1);
  t.field("colorPlaneta2", &coloresDelPlaneta::colorPlaneta2);
  t.field("arregloColores", &coloresDelPlaneta::arregloColores, engine::NotStored);
  t.field("conteo", &coloresDelPlaneta::conteo, engine::NotStored);
  t.field("posicionObjetosPlaneta", &coloresDelPlaneta::posicionObjetosPlaneta);
  t.op("crearVectorColores", &coloresDelPlaneta::crearVectorColores);
  t.op("cargarImagenesFondo", &coloresDelPlaneta::cargarImagenesFondo);
  t.op("colorearObjetosAleatoriamente", &coloresDelPlaneta::colorearObjetosAleatoriamente);
}
