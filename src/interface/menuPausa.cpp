#include "interface/menuPausa.hpp"

#include "core/datosEnEscenas.hpp"

std::string menuPausa::plantillaMusica(int m) {
  if (m % 10 == 0) m = 0;
  switch (m) {
    case 0: return "musicaAsteroides";
    case 11: return "musicaCrac";
    case 21: return "musicaFrostz";
    case 31: return "musicaSand";
    case 41: return "musicaQueb";
    case 51: return "musicaTorm";
    case 61: return "musicaIncand";
    default: return {};
  }
}

void menuPausa::awake() {
  int mundo = 0;
  if (engine::GameObject* p = engine::find("pasarObjetosParametros"))
    if (auto* d = p->getComponent<datosEnEscenas>()) mundo = d->MundoActual();
  if (mundo % 10 == 0) mundo = 0;
  engine::logInfo("mundoActual: ", mundo);
  std::string plantilla = plantillaMusica(mundo);
  if (plantilla.empty()) return;
  if (engine::GameObject* m = engine::instantiate(engine::Template{plantilla}, glm::vec3(0.0f), glm::quat(1, 0, 0, 0))) {
    musicaMundo = m;
    musica = plantilla;
  }
  engine::logInfo("cargar musica ", musica);
}

engine::AudioSource* menuPausa::fuenteMusica() const {
  return musicaMundo ? musicaMundo->getComponent<engine::AudioSource>() : nullptr;
}

menuPausa* menuPausa::deCamara() {
  engine::GameObject* c = engine::find("Main Camera");
  return c ? c->getComponent<menuPausa>() : nullptr;
}

ENGINE_TYPE(menuPausa) {
  t.field("musica", &menuPausa::musica);
  t.field("musicaMundo", &menuPausa::musicaMundo, engine::NotStored);
}
