/*
 * Switches the scene's audio sources and remembers the choice in the settings. On awake it lists
 * the sources with their initial states and applies a stored choice; afterwards each call of
 * Sonido applies `sonido` and inverts it.
 */
#include "interface/sonidos.hpp"

#include "core/escena.hpp"
#include "engine/assets.hpp"

// An empty path leaves the current sprite in place.
void mostrarIconoSonido(engine::Behaviour& b, const std::string& icono) {
  if (icono.empty()) return;
  if (auto* img = b.gameObject().getComponent<engine::ui::Image>()) img->sprite = engine::Sprite::load(icono);
}

void sonidos::awake() {
  musicaFondoAsteroide.clear();
  musicasActivas.clear();
  int i = 0;
  for (auto* a : escena::buscarTodosTipo<engine::AudioSource>(escena::conInactivos)) {
    musicaFondoAsteroide.emplace_back(a);
    // Recorded before any switching, at the same index as the source, so that Sonido can skip
    // sources that began disabled.
    musicasActivas.push_back(a->enabled());
    engine::logInfo(a->enabled() ? "en START contSonidos: " : "en START  contSonidos: ", i++,
                    "  musicasActivas[contSonidos] ", a->enabled());
  }
  int guardado = engine::settings().getInt("CamAudiolistener", -1);
  if (guardado == 0 || guardado == 1) {
    for (auto& r : musicaFondoAsteroide)
      if (auto* a = r.get()) a->setEnabled(guardado == 1);
    sonido = guardado == 1;
    // Sonido also inverts the flag: a stored 1 is applied as true and leaves `sonido` false, so
    // the next press turns the sound off.
    Sonido();
  }
}

void sonidos::Sonido() {
  mostrarIconoSonido(*this, sonido ? conSonido : sinSonido);
  for (size_t i = 0; i < musicaFondoAsteroide.size(); ++i) {
    engine::AudioSource* a = musicaFondoAsteroide[i].get();
    if (!a || !musicasActivas[i]) continue;
    a->setEnabled(sonido);
    engine::logInfo("contSonidos: ", i, "  musicasActivas[contSonidos] ", musicasActivas[i]);
  }
  engine::settings().setInt("CamAudiolistener", sonido ? 1 : 0);
  engine::settings().save();
  sonido = !sonido;
}

ENGINE_TYPE(sonidos) {
  t.field("sonido", &sonidos::sonido);
  t.field("conSonido", &sonidos::conSonido);
  t.field("sinSonido", &sonidos::sinSonido);
  t.op("Sonido", &sonidos::Sonido);
}
