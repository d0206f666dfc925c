/*
 * Turns a tap on a recipe row into an open dialog and a loaded confirm object. Rows with
 * `esMaterial` set use the objects `si`, `comprar` and `dialogoSiNo`; the rest use `si3`,
 * `comprar3` and `dialogoComprarSpecials`. In both cases `recibirFila` gives the confirm object
 * the row's text, data, special id and amount. The scene objects are found once and shared by all
 * the methods.
 */
#include "lab/eventosPowerups.hpp"

#include "core/escena.hpp"
#include "interface/class_idiomas.hpp"
#include "lab/aceptarCompraPowerUps.hpp"

namespace {
engine::ui::Text* textoDe(engine::GameObject* o) { return o ? o->getComponentInChildren<engine::ui::Text>(true) : nullptr; }
// Removes every zero digit, not just leading ones: "A10" becomes "A1".
std::string quitarCeros(std::string s) {
  std::erase(s, '0');
  return s;
}
}  // namespace

void eventosPowerups::buscarObjetos() {
  // The search is done once, even if some objects were not found, so those stay empty and each use
  // has to test its reference.
  if (buscados_) return;
  buscados_ = true;
  auto enlazar = [](Objeto& o, const char* nombre) {
    // A reference that is already set is kept.
    if (!o) o = escena::buscar(nombre);
  };
  enlazar(si, "si");
  enlazar(si3, "si3");
  enlazar(dialogoSiNo, "dialogoSiNo");
  enlazar(comprar, "comprar");
  enlazar(comprar3, "comprar3");
  enlazar(aviso3, "aviso3");
  enlazar(dialogoComprarSpecials, "dialogoComprarSpecials");
  enlazar(objetoIdioma, "objetoIdioma");
}

void eventosPowerups::start() {
  buscarObjetos();
  if (dialogoSiNo) dialogoSiNo->setActive(false);
}

// Only a Text on the row's own object counts; without one, the object's name serves as the row's
// text.
std::string eventosPowerups::textoFila() const {
  auto* t = gameObject().getComponent<engine::ui::Text>();
  return engine::toUpper(t ? t->text : gameObject().name());
}

void eventosPowerups::getItemEvento() {
  buscarObjetos();
  class_idiomas* idioma = objetoIdioma ? objetoIdioma->getComponent<class_idiomas>() : nullptr;
  // Without a language table the word is empty and the question holds just the row's text.
  auto palabra = [idioma](const char* clave) { return idioma ? idioma->texto(clave) : std::string(); };
  const std::string fila = textoFila();
  if (!esMaterial) {
    if (auto* t = textoDe(comprar3.get())) t->setText(quitarCeros(palabra("comprar") + " " + fila + " ?"));
    if (aviso3) aviso3->setActive(false);
    if (auto* c = si3 ? si3->getComponent<aceptarCompraPowerUps>() : nullptr) {
      // The row is handed over before the total is requested, so that the confirm object already
      // holds this row's data.
      c->recibirFila(fila, powerUpsAComprar, idSpecialUps, cantidadElementosEnCuestion);
      c->obtenerTotal();
    }
    if (dialogoComprarSpecials) dialogoComprarSpecials->setActive(true);
    return;
  }
  // Any other `tipo` leaves the word from before, which is empty at first.
  if (tipo == 2)
    textcomprarpalabra = palabra("comprar");
  else if (tipo == 1)
    textcomprarpalabra = palabra("manufacture");
  if (auto* t = textoDe(comprar.get())) t->setText(textcomprarpalabra + " " + fila + " ?");
  if (dialogoSiNo) dialogoSiNo->setActive(true);
  // Two log lines are built: the table ids of the pairs, then their quantities, with -1 for empty
  // pairs.
  std::string l0, l1;
  for (size_t k = 0; k < powerUpsAComprar[0].size(); ++k) {
    l0 += std::to_string(powerUpsAComprar[0][k]) + " ";
    l1 += std::to_string(powerUpsAComprar[1][k]) + " ";
  }
  engine::logInfo(l0);
  engine::logInfo(l1);
  comprarPowerUps();
}

// Loads the row into the `si` object without opening a dialog; the tap above uses it as its last
// step for material rows.
void eventosPowerups::comprarPowerUps() {
  buscarObjetos();
  if (auto* c = si ? si->getComponent<aceptarCompraPowerUps>() : nullptr)
    c->recibirFila(textoFila(), powerUpsAComprar, idSpecialUps, cantidadElementosEnCuestion);
}

ENGINE_TYPE(eventosPowerups) {
  using E = eventosPowerups;
  t.field("nombrePowerups", &E::nombrePowerups);
  t.field("cantidadElementosEnCuestion", &E::cantidadElementosEnCuestion);
  t.field("idSpecialUps", &E::idSpecialUps);
  t.field("esMaterial", &E::esMaterial);
  t.field("tipo", &E::tipo);
  t.field("textcomprarpalabra", &E::textcomprarpalabra, engine::NotStored);
  t.op("getItemEvento", &E::getItemEvento);
  t.op("comprarPowerUps", &E::comprarPowerUps);
  t.op("inicializarVector", &E::inicializarVector);
  t.op("tipoTextoMostrarEnCompra", &E::tipoTextoMostrarEnCompra);
}
