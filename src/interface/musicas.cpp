/*
 * Applies and stores an on/off sound state for two audio sources. awake() finds the sources, loads
 * the saved state and runs Sonido() once to apply it. Each later call applies `sonido`, saves it
 * and flips it, so between calls the field holds what the next call will do.
 */
#include "interface/musicas.hpp"

#include "core/escena.hpp"
#include "interface/menuPausa.hpp"
#include "interface/sonidos.hpp"

void musicas::awake() {
  estoyEnElMenuPlanet = escena::buscar("FPSController");
  musicaFondoAsteroide.clear();
  for (auto* a : escena::buscarTodosTipo<engine::AudioSource>(escena::conInactivos)) {
    musicaFondoAsteroide.emplace_back(a);
    // With several matching names, the last source found wins.
    if (a->gameObject().name().find("musica") != std::string::npos) musicaPlaneta = a;
  }
  if (auto* pausa = escena::buscarTipo<menuPausa>())
    musicaMenuStatus = pausa->gameObject().getComponent<engine::AudioSource>();
  if (engine::AudioSource* m = musicaPlaneta.get()) engine::logInfo("MDF.name ", m->gameObject().name());
  // Only a stored 0 starts silent; 1 or a missing key (-1) starts with sound.
  sonido = engine::settings().getInt("CamAudiolistener", -1) != 0;
  Sonido();
  // Cleared after the first Sonido(), so that call enables the sources without starting the pause
  // sound or stopping the music.
  activadoDesdeStart = false;
}

void musicas::Sonido() {
  engine::AudioSource* pausa = musicaMenuStatus.get();
  engine::AudioSource* musica = musicaPlaneta.get();
  if (sonido) {
    mostrarIconoSonido(*this, conSonido);
    if (pausa) {
      pausa->setEnabled(true);
      if (!activadoDesdeStart) pausa->play();
    }
    if (musica) {
      musica->setEnabled(true);
      if (!activadoDesdeStart) musica->stop();
      if (estoyEnElMenuPlanet) musica->play();
    }
  } else {
    mostrarIconoSonido(*this, sinSonido);
    if (pausa) pausa->setEnabled(false);
    if (musica) musica->setEnabled(false);
  }
  engine::settings().setInt("CamAudiolistener", sonido ? 1 : 0);
  engine::settings().save();
  sonido = !sonido;
}

ENGINE_TYPE(musicas) {
  t.field("sonido", &musicas::sonido);
  t.field("conSonido", &musicas::conSonido);
  t.field("sinSonido", &musicas::sinSonido);
  t.op("Sonido", &musicas::Sonido);
}
