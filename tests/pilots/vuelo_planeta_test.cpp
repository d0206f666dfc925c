// The autopilot over the real planet stage: its looks down at the ground, cast
// together, answer what each look cast alone answers; the foes' forecasts it
// reads, kept from step to step, are their paths worked out afresh.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "../rumbo_fresco.hpp"
#include "../stages/corrida_etapa.hpp"
#include "engine/physics/physics.hpp"
#include "ship/class_nave.hpp"

namespace {

// The pilot's looks down around the ship.
std::vector<engine::Ray> miradas(glm::vec3 p) {
  std::vector<engine::Ray> rayos;
  for (float dx : {0.0f, -2.5f, 2.5f, -5.0f, 5.0f, -8.0f, 8.0f})
    for (float dz : {-1.5f, 0.0f, 2.0f, 4.5f, 7.5f})
      rayos.emplace_back(glm::vec3(p.x + dx, 60.0f, p.z + dz), glm::vec3(0, -1, 0));
  return rayos;
}

}  // namespace

TEST(VueloPlaneta, GroundLooksAndKeptForecastsMatchTheirOneByOneAnswers) {
  CorridaEtapa c;
  ASSERT_TRUE(c.cargar("planeta", 2));
  int paso = 0, suelo = 0, previstas = 0;
  c.volar(2, 2500, [&] {
    if (++paso % 7) return;
    class_nave* nave = class_nave::deEscena();
    ASSERT_NE(nave, nullptr);
    const std::vector<engine::Ray> rayos = miradas(nave->posicionCuerpo());
    // Through triggers, as the pilot looks, and seeing them (the stage's tiles
    // are triggers).
    for (engine::TriggerQuery q : {engine::TriggerQuery::Ignore, engine::TriggerQuery::Collide}) {
      std::vector<std::optional<engine::RaycastHit>> golpes(rayos.size());
      engine::Physics::raycastAll(rayos, golpes, 120.0f, engine::kAllLayers, q);
      for (size_t i = 0; i < rayos.size(); ++i) {
        const auto solo = engine::Physics::raycast(rayos[i].origin, rayos[i].direction, 120.0f, engine::kAllLayers, q);
        ASSERT_EQ(golpes[i].has_value(), solo.has_value()) << "step " << paso << " look " << i;
        if (!solo) continue;
        ASSERT_EQ(golpes[i]->collider, solo->collider) << "step " << paso << " look " << i;
        ASSERT_EQ(golpes[i]->point, solo->point) << "step " << paso << " look " << i;
        if (solo->collider->gameObject().compareTag("levelTile")) ++suelo;
      }
    }
    for (controlEnemigoComun* e : c.world.findObjectsOfType<controlEnemigoComun>()) {
      std::vector<glm::vec3> ruta;
      e->rumboPrevisto(57, nave->transform().position(), ruta);
      ASSERT_EQ(ruta, rumboFresco(*e, 57, nave->transform().position())) << "step " << paso;
      if (!ruta.empty()) ++previstas;
    }
  });
  EXPECT_GT(suelo, 1000) << "the looks should meet the ground";
  EXPECT_GT(previstas, 20) << "foes should fly while the pilot looks";
}
