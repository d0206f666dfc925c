#pragma once
// The two colours of a planet of the galaxy map (they become the planet
// stage's terrain colours) and the colours collected while its entry route is
// traced, which can tint a row of backdrop objects.
#include <optional>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/engine.hpp"
#include "core/valoresGuardados.hpp"

class coloresDelPlaneta : public engine::Behaviour {
 public:
  Color32 colorPlaneta1;
  Color32 colorPlaneta2;
  std::vector<Color32> arregloColores;
  int conteo = 0;
  glm::vec3 posicionObjetosPlaneta{480.0f, 124.5f, -80.0f};
  std::vector<engine::Ref<engine::GameObject>> objetosFondo;

  // Room for tam colours and tam backdrop objects (a negative size makes none); the count starts again.
  void crearVectorColores(int tam);
  // Stores a colour while there is room; further colours are dropped.
  void rellenarColoresMundo(Color32 c);
  // A row of backdrop objects of random kinds, every kind tinted with one of the
  // stored colours (with no colour stored they keep their own).
  void cargarImagenesFondo();
  // Each backdrop object takes the stored colour of its slot.
  void colorearObjetosAleatoriamente();

  // The kinds of backdrop object, under "objetosFondoPlanetas/".
  static const std::vector<const char*>& tiposFondo();
};

namespace colores_planeta {
// The index of the colour a kind takes: uniform in [0, conteo - 1), so 0 for one
// stored colour; none when no colour is stored.
std::optional<size_t> indiceColor(int conteo);
}  // namespace colores_planeta
