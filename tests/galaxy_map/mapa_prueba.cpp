/*
 * Loads map scenes for the tests and drives them as a player would, by touching places, pressing
 * buttons and flying in. SetUp points the resource root at a temporary mirror and TearDown
 * restores the previous one. cargar must come first, because it creates the world and finds the
 * controller the other helpers use. A usual entry then goes through tocar, an entry press and
 * volarHastaLlegar.
 */
#include "mapa_prueba.hpp"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "engine/log.hpp"
#include "engine/physics/collider.hpp"
#include "engine/resources.hpp"
#include "engine/settings.hpp"
#include "engine/ui/widgets.hpp"
#include "galaxy_map/lugarMapa.hpp"

namespace fs = std::filesystem;

namespace {
// A mirror of resources/ (kept so that a test can add scenes of its own).
const std::string& raizEspejo() {
  // Built once per process, on first use. The scenes folder is a real directory of links, so a
  // file added there stays out of the source tree; the process id keeps parallel runs apart.
  static const std::string raiz = [] {
    const fs::path real = ASTRO_RESOURCE_DIR;
    fs::path dir = fs::temp_directory_path() / ("astro_mapa_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "scenes");
    for (const auto& e : fs::directory_iterator(real))
      if (e.path().filename() != "scenes") fs::create_directory_symlink(e.path(), dir / e.path().filename());
    for (const auto& e : fs::directory_iterator(real / "scenes"))
      fs::create_symlink(e.path(), dir / "scenes" / e.path().filename());
    // atexit takes a plain function pointer, so the lambda cannot capture dir and builds the path
    // again.
    std::atexit([] { fs::remove_all(fs::temp_directory_path() / ("astro_mapa_" + std::to_string(::getpid()))); });
    return dir.string();
  }();
  return raiz;
}
}  // namespace

void MapaPrueba::SetUp() {
  engine::setLogQuiet(std::getenv("ASTRO_LOG") == nullptr);
  raizAnterior = engine::Resources::root();
  engine::Resources::setRoot(raizEspejo());
}

void MapaPrueba::TearDown() {
  // The world goes first, while the root it was loaded from is still set.
  mundo.reset();
  engine::Resources::setRoot(raizAnterior);
}

void MapaPrueba::cargar(const std::string& escena) {
  // The old world is destroyed before the new one is built, so a test may call this repeatedly
  // without two worlds alive at once.
  mundo.reset();
  mundo = std::make_unique<engine::World>();
  ASSERT_TRUE(mundo->loadScene(escena));
  pasos(1);
  control = FollowTargetPlaneta::buscar();
  ASSERT_TRUE(control);
}

void MapaPrueba::tocar(const std::string& lugar) {
  engine::GameObject* o = buscar(lugar);
  ASSERT_NE(o, nullptr) << lugar;
  ASSERT_NE(o->getComponent<lugarMapa>(), nullptr) << lugar;
  engine::GameObject* cabina = buscar("FPSController");
  ASSERT_NE(cabina, nullptr);
  // Just inside the trigger's rim, on the side the cabin comes from (a close-up
  // shrinks the trigger and the cabin is outside it then).
  float radio = 1.0f;
  // With radius 0.5 and scale 11 the rim is at 5.5 and the cabin lands 5.225 away. Only the x
  // scale is read, so uniform scaling is assumed.
  if (auto* esfera = o->getComponent<engine::SphereCollider>()) radio = esfera->radius * o->transform().lossyScale().x;
  cabina->transform().setPosition(o->transform().position() - glm::vec3(0.0f, 0.0f, 0.95f * radio));
  pasos(3);
  ASSERT_EQ(control->planetaSeleccionadoAEntrar.get(), o) << lugar << " was not touched";
}

void MapaPrueba::alejar() {
  if (engine::GameObject* cabina = buscar("FPSController")) cabina->transform().setPosition({0.0f, 0.0f, 0.0f});
}

// Skips most of the flight by placing the ship 3.3 units short of the target, then steps until the
// flight ends or n runs out. control is tested on each pass because an arrival can replace the
// scene and destroy it.
void MapaPrueba::volarHastaLlegar(int n) {
  pasos(10);  // the main camera turns toward the place first (the model turns with it)
  if (control && control->moverNave)
    control->moverNave->transform().setPosition(control->targetMundo + glm::vec3(0.0f, 0.0f, -3.3f));
  for (int i = 0; i < n && control && control->entrarMundo; ++i) pasos(1);
}

TrazadorFalso* MapaPrueba::ponerTrazador() {
  engine::GameObject& camara = control->camaraPlaneta->gameObject();
  // The scene's own route tracer gives way to the fake one.
  for (trazadorRuta* t : camara.getComponents<trazadorRuta>()) mundo->destroy(t);
  // Removes the old tracers now, so only the fake one is left on the camera.
  mundo->flushDestroyed();
  return camara.addComponent<TrazadorFalso>();
}

void MapaPrueba::pulsarBoton(const char* nombre) {
  engine::GameObject* o = buscar(nombre);
  auto* b = o ? o->getComponent<engine::ui::Button>() : nullptr;
  EXPECT_NE(b, nullptr) << nombre;
  if (b) b->press();
  pasos(2);
}

// Calls mirar on five recipe pages and then the sell page, where it leaves the lab open; the
// caller has to exit.
void MapaPrueba::recorrerLab(const std::function<void(const std::string&)>& mirar) {
  tocar("baseArmas");
  pulsarTecla(engine::Key::Return);
  volarHastaLlegar();
  ASSERT_TRUE(control->canvasLabweapons->enabled());
  mirar("lab page 1");
  for (int pagina = 2; pagina <= 5; ++pagina) {
    pulsarBoton("menuAdelante");
    mirar("lab page " + std::to_string(pagina));
  }
  pulsarBoton("menuVender");
  mirar("lab sell page");
}
