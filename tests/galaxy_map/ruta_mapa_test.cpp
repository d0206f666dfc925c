// On the loaded map: the cabin touches a planet, the close-up opens, a finger
// drags a route from pole to pole through the planet camera, the planet is
// entered, and the planet stage built from that route has its own terrain.
#include <cmath>

#include <gtest/gtest.h>

#include "galaxy_map/clickEnObjeto.hpp"
#include "galaxy_map/textoInfoPlaneta.hpp"
#include "mapa_prueba.hpp"
#include "core/datosEnEscenas.hpp"
#include "stages/LevelGeneration.hpp"

namespace {

struct Viaje {
  float semillaRuta = 0.0f;
  int filas = 0;
  std::vector<float> alturas;  // every tile's height map, in tile order
};

class RutaEnElMapa : public MapaPrueba {
 protected:
  // Drags over the planet's face from the north pole to the south pole,
  // bending sideways by curva x the radius at the equator.
  Viaje trazarYEntrar(float curva) {
    cargar();
    engine::GameObject* planeta = buscar("mundoCrac");
    engine::GameObject* cabina = buscar("FPSController");
    cabina->transform().setPosition(planeta->transform().position() + glm::vec3(0, -5, -8));
    pasos(3);  // the cabin touches the planet
    EXPECT_EQ(control->planetaSeleccionadoAEntrar.get(), planeta);
    pulsar("entrarMundo");
    pasos(2);  // the close-up camera stands in front of the planet
    auto* tracer = control->camaraPlaneta->gameObject().getComponent<clickEnObjeto>();
    EXPECT_NE(tracer, nullptr);
    if (!tracer) return {};
    const glm::vec3 c = planeta->transform().position();
    const float r = planeta->transform().lossyScale().x * 0.35f;  // the body is 0.7 of the place
    // One finger position a frame: the north pole on the rim, then every 15
    // degrees of arc over the face down to 150, then the south pole.
    const float polo = planeta->transform().lossyScale().x * 0.7f * 0.53f;
    auto tocarEn = [&](glm::vec3 p) { tracer->trazar(glm::vec2(control->camaraPlaneta->worldToScreenPoint(p))); };
    tocarEn(c + glm::vec3(0, polo, -r));
    for (int i = 1; i <= 10; ++i) {
      const float a = 3.1415926f * static_cast<float>(i) / 12.0f;
      tocarEn(c + glm::vec3(curva * r * std::sin(a), r * std::cos(a), -r));
    }
    tocarEn(c + glm::vec3(0, -polo, -r));
    EXPECT_TRUE(tracer->getColisionoPoloNorte()) << tracer->mensaje();
    EXPECT_TRUE(tracer->getColisionoPoloSur()) << tracer->mensaje();
    engine::Ref<datosEnEscenas> datos = control->datos();  // on the carrier, which outlives the map
    EXPECT_TRUE(datos);
    if (!datos) return {};
    control->entrarAlPlanetaTrazado();
    pasos(1);
    EXPECT_TRUE(control->entrarMundo);
    volarHastaLlegar();
    pasos(1);  // the map leaves; the carrier goes on
    EXPECT_TRUE(datos);
    if (!datos) return {};
    Viaje v{datos->getSemillaSumatoria(), datos->longitudRuta, {}};
    EXPECT_TRUE(mundo->loadScene("planeta"));
    mundo->step(0.02);
    engine::GameObject* gen = mundo->find("cargadorTerrenosProcedural");
    auto* lg = gen ? gen->getComponent<LevelGeneration>() : nullptr;
    EXPECT_NE(lg, nullptr);
    if (!lg) return v;
    for (const auto& teja : lg->getTodasLasTejas())
      if (auto* tg = teja ? teja->getComponent<TileGeneration>() : nullptr)
        v.alturas.insert(v.alturas.end(), tg->heightMap.values.begin(), tg->heightMap.values.end());
    return v;
  }
};

TEST_F(RutaEnElMapa, DosRutasDanDosTerrenosYLaMismaRutaElMismo) {
  const Viaje recta = trazarYEntrar(0.0f);
  const Viaje curva = trazarYEntrar(0.6f);
  const Viaje otraVez = trazarYEntrar(0.0f);
  EXPECT_GT(recta.filas, 2);
  EXPECT_LE(recta.filas, 25);
  EXPECT_GT(recta.semillaRuta, 0.0f);
  EXPECT_NE(recta.semillaRuta, curva.semillaRuta);
  ASSERT_FALSE(recta.alturas.empty());
  EXPECT_NE(recta.alturas, curva.alturas);
  EXPECT_EQ(recta.semillaRuta, otraVez.semillaRuta);
  EXPECT_EQ(recta.filas, otraVez.filas);
  EXPECT_EQ(recta.alturas, otraVez.alturas);
}

}  // namespace
