/*
 * Slides an options panel between local x 0, in place, and x -1500, out of the way, and keeps its
 * two toggles in step with the settings. The toggles are looked up once in start(). Opening
 * refreshes them from the settings; closing reads them back and saves, so a changed toggle is
 * stored only at that point.
 */
#include "interface/moverMenuOpciones.hpp"

#include "core/escena.hpp"
#include "engine/audio.hpp"

namespace {

engine::ui::Toggle* toggle(const char* nombre) {
  engine::GameObject* o = escena::buscar(nombre);
  return o ? o->getComponent<engine::ui::Toggle>() : nullptr;
}

void musicaDeCamara(bool on) {
  engine::GameObject* cam = escena::buscar("Main Camera");
  engine::AudioSource* a = cam ? cam->getComponent<engine::AudioSource>() : nullptr;
  if (!a) return;
  if (on) {
    // Playing only when idle keeps a track that is already running from starting over.
    if (!a->isPlaying()) a->play();
  } else {
    a->stop();
  }
}

}  // namespace

void moverMenuOpciones::start() {
  musicaToggle = toggle("Toggle_sonidoMusica");
  fxToggle = toggle("Toggle_sonidoFx");
  engine::Settings& s = engine::settings();
  if (!s.hasKey("musica")) return;
  musica = s.getInt("musica", 1);
  // Set without notifying, so the toggle's change handler does not run; the next line applies the
  // sound itself.
  if (engine::ui::Toggle* t = musicaToggle.get()) t->setIsOnWithoutNotify(musica == 1);
  musicaDeCamara(musica == 1);
}

void moverMenuOpciones::activarMenu() {
  transform().setLocalPosition({0.0f, 0.0f, 0.0f});
  engine::Settings& s = engine::settings();
  if (!s.hasKey("musica")) return;
  if (engine::ui::Toggle* t = musicaToggle.get()) t->setIsOnWithoutNotify(s.getInt("musica", 1) == 1);
  if (engine::ui::Toggle* t = fxToggle.get()) t->setIsOnWithoutNotify(s.getInt("fx", 1) == 1);
}

void moverMenuOpciones::desactivarMenu() {
  transform().setLocalPosition({-1500.0f, 0.0f, 0.0f});
  engine::Settings& s = engine::settings();
  // A toggle that was not found is stored as 0, the same as one switched off.
  fx = fxToggle && fxToggle->isOn() ? 1 : 0;
  musica = musicaToggle && musicaToggle->isOn() ? 1 : 0;
  s.setInt("fx", fx);
  s.setInt("musica", musica);
  s.save();
}

void moverMenuOpciones::musicasCheckBox() {
  if (engine::ui::Toggle* t = musicaToggle.get()) musicaDeCamara(t->isOn());
}

ENGINE_TYPE(moverMenuOpciones) {
  using M = moverMenuOpciones;
  t.field("musica", &M::musica, engine::NotStored);
  t.field("fx", &M::fx, engine::NotStored);
  t.op("activarMenu", &M::activarMenu);
  t.op("desactivarMenu", &M::desactivarMenu);
  t.op("musicasCheckBox", &M::musicasCheckBox);
}
