/*
 * Runs the dialog that sells an element from the ship profile. `preguntar` resets the question and
 * amount, `getTotal` previews the price, and `validarVenderElementos` checks the amount again
 * before it changes stock and money. They call `iniciar` first, since the dialog's references may
 * not be resolved yet. The chosen element is not passed along: it is read from the profile through
 * `idElegido`, so it must be set there before pricing or selling.
 */
#include "lab/venderElementos.hpp"

#include "core/escena.hpp"
#include "engine/audio.hpp"
#include "engine/text.hpp"
#include "interface/class_idiomas.hpp"
#include "lab/elementos_rules.hpp"
#include "ship/itemsNave.hpp"
#include "ship/portadores.hpp"
#include "ship/updateCash.hpp"

using engine::GameObject;

namespace {
engine::ui::Text* textoDe(const char* nombre) {
  GameObject* o = escena::buscar(nombre);
  return o ? o->getComponent<engine::ui::Text>() : nullptr;
}
// Accepts an empty reference, so a text absent from the scene is passed over.
void escribir(const engine::Ref<engine::ui::Text>& r, const std::string& s) {
  if (engine::ui::Text* x = r.get()) x->setText(s);
}
void sonar(GameObject* o) {
  if (!o) return;
  if (auto* a = o->getComponent<engine::AudioSource>()) a->play();
}
}  // namespace

// Without a language object the key itself is shown.
std::string venderElementos::t(const std::string& clave) const {
  return objIdioma ? objIdioma->texto(clave) : clave;
}

void venderElementos::start() { iniciar(); }

void venderElementos::iniciar() {
  // Once: the dialog may be asked a question before its canvas was ever shown.
  if (iniciado_) return;
  iniciado_ = true;
  // References already set are kept; the scene is searched just for those still empty. The four
  // texts and the input field are looked up regardless.
  if (!objIdioma)
    if (GameObject* o = escena::buscar("objetoIdioma", escena::soloActivos)) objIdioma = o->getComponent<class_idiomas>();
  total = textoDe("total");
  vender = textoDe("quieresVender");
  no = textoDe("no2");
  si = textoDe("si2");
  escribir(vender, t("howsell"));
  escribir(no, t("no"));
  escribir(si, t("si"));
  escribir(total, t("cash") + ": ");
  if (!objPasarParametros) objPasarParametros = portadores::perfilMapa();
  if (GameObject* o = escena::buscar("entradaVenderElementos")) entradaVenderElementos = o->getComponent<engine::ui::InputField>();
  if (!CanvasAvisoVender) CanvasAvisoVender = escena::buscar("CanvasAvisoVender");
  if (!aviso2) aviso2 = escena::buscar("aviso2");
  if (aviso2) aviso2->setActive(false);
}

void venderElementos::preguntar(const std::string& nombreElemento) {
  iniciar();
  const std::string nombre = engine::toUpper(nombreElemento);
  // Without a language object the question is built as English, so the opening "¿" is left out.
  const std::string idioma = objIdioma ? objIdioma->IDIOMA : std::string("en");
  escribir(vender, (idioma == "es" ? "¿" : "") + t("howsell") + nombre + "?");
  // A new element starts with an empty amount (a total left from another element
  // would show the wrong price), and the amount field takes the typing at once.
  if (engine::ui::InputField* f = entradaVenderElementos.get()) {
    // Set without notification, so clearing the field does not trigger its change handling.
    f->setTextWithoutNotify("");
    f->activate();
  }
  escribir(total, t("cash") + ": ");
}

std::string venderElementos::textoEntrada() const {
  return entradaVenderElementos ? std::string(engine::trim(entradaVenderElementos->text())) : std::string();
}

int venderElementos::idElegido() const {
  itemsNave* p = objPasarParametros.get();
  return p ? p->IdObjetoAVender() : -1;
}

void venderElementos::getTotal() {
  iniciar();
  itemsNave* p = objPasarParametros.get();
  if (!p) return;
  const int id = idElegido();
  // A preview: stock and money stay untouched. An id of -1 becomes the largest `size_t` here, so
  // `cantidadElemento` must cope with an index past its table.
  const auto c = elementos::chequearTotal(textoEntrada(), p->cantidadElemento(static_cast<size_t>(id)));
  switch (c.estado) {
    case elementos::Venta::Valida: {
      engine::logInfo("int.Parse(entradaVenderElementos.text): ", c.cantidad);
      // An element without a price entry counts as 0.
      const float precio = id >= 0 && static_cast<size_t>(id) < p->precioElementos.size() ? p->precioElementos[static_cast<size_t>(id)] : 0.0f;
      escribir(total, t("cash") + ": " + engine::formatShortest(elementos::importeVenta(precio, c.cantidad)));
      break;
    }
    // Both refusals just log, leaving the total text as it was; the visible notice comes from
    // `validarVenderElementos`.
    case elementos::Venta::SinCantidad:
      engine::logInfo("no posees esa cantidad del elemento");
      break;
    case elementos::Venta::Erronea:
      engine::logInfo("cantidad erronea ingresada");
      break;
  }
}

void venderElementos::avisar(const std::string& texto) {
  GameObject* a = aviso2.get();
  if (!a) return;
  if (auto* x = a->getComponentInChildren<engine::ui::Text>(true)) x->setText(texto);
  // The sound source sits on the notice itself, so the object is activated before it is played.
  a->setActive(true);
  sonar(a);
}

void venderElementos::validarVenderElementos() {
  iniciar();
  itemsNave* p = objPasarParametros.get();
  if (!p) {
    engine::logWarning("venderElementos: no ship profile to sell from");
    return;
  }
  const int id = idElegido();
  // Guards the indexing below; -1 means there is no profile or no choice.
  if (id < 0 || static_cast<size_t>(id) >= p->cantElementos.size()) {
    engine::logWarning("venderElementos: no element chosen to sell");
    return;
  }
  const size_t k = static_cast<size_t>(id);
  // Checked anew because the typed amount or the stock may have changed since the last preview.
  const auto c = elementos::chequearVenta(textoEntrada(), p->cantElementos[k]);
  if (c.estado == elementos::Venta::Valida) {
    const float precio = k < p->precioElementos.size() ? p->precioElementos[k] : 0.0f;
    p->Dinero(elementos::sumarDinero(p->Dinero(), elementos::importeVenta(precio, c.cantidad)));
    // Has no lower bound of its own, so `Valida` must imply an amount within the stock: 10 less 3
    // leaves 7.
    p->cantElementos[k] = static_cast<int>(p->cantElementos[k] - c.cantidad);
    // Cash display and both grids are refreshed after the profile has changed, or they would show
    // the old values.
    if (GameObject* cash = infoCashPowerups2.get())
      if (auto* u = cash->getComponent<updateCash>()) u->updateDineros();
    p->rellenarMatrixGrafica();
    p->rellenarMatrixGraficaVender();
    if (si) {
      // The sound belongs to the parent of the "si" text, and is started before the canvas is
      // hidden.
      if (engine::Transform* padre = si->gameObject().transform().parent()) sonar(&padre->gameObject());
    }
    if (CanvasAvisoVender) CanvasAvisoVender->setActive(false);
    // Written without notification, so the total is reset by hand on the next line.
    if (entradaVenderElementos) entradaVenderElementos->setTextWithoutNotify("0");
    escribir(total, t("cash") + ": 0");
    return;
  }
  // A refused sale leaves the canvas open and the typed amount in place, so the player can correct
  // it.
  if (c.estado == elementos::Venta::SinCantidad) {
    engine::logInfo("no posees esa cantidad del elemento");
    std::string nombre = k < p->nombreElementos.size() ? p->nombreElementos[k] : std::string();
    avisar(t("sincantidad") + " " + engine::toUpper(nombre));
    return;
  }
  engine::logInfo("cantidad erronea ingresada");
  avisar(t("cantidadmala"));
}

// Does not need `iniciar`: an unresolved notice is passed over.
void venderElementos::quitarAviso() {
  if (aviso2) aviso2->setActive(false);
}

ENGINE_TYPE(venderElementos) {
  using V = venderElementos;
  t.field("infoCashPowerups2", &V::infoCashPowerups2, engine::NotStored);
  t.field("CanvasAvisoVender", &V::CanvasAvisoVender, engine::NotStored);
  t.field("aviso2", &V::aviso2, engine::NotStored);
  t.op("getTotal", &V::getTotal);
  t.op("validarVenderElementos", &V::validarVenderElementos);
  t.op("quitarAviso", &V::quitarAviso);
}
