/*
 * Carries out the purchase of a chosen shop row. recibirFila stores the row, its amount and its
 * weight, and siComprar then crafts a skill, buys missiles or bombs, or buys specials, depending
 * on the row's id. For specials the typed amount passes through leerCampo and obtenerTotal, which
 * leave the weights that comprarEspecial checks. Money, stock and capacity belong to the itemsNave
 * profile, and a purchase refused for lack of money, elements or capacity ends in a notice or
 * dialog.
 */
#include "lab/aceptarCompraPowerUps.hpp"

#include "core/escena.hpp"
#include "engine/audio.hpp"
#include "interface/class_idiomas.hpp"
#include "lab/habilidades_rules.hpp"
#include "core/cuentas.hpp"
#include "ship/itemsNave.hpp"
#include "ship/portadores.hpp"

namespace {
engine::ui::Text* textoDe(engine::GameObject* o) { return o ? o->getComponentInChildren<engine::ui::Text>(true) : nullptr; }
void sonar(engine::GameObject* o) {
  if (!o) return;
  if (auto* a = o->getComponent<engine::AudioSource>()) a->play();
}
void mostrar(engine::GameObject* o, bool b) {
  if (o) o->setActive(b);
}
// The order matters, because the list is handed to pesoEspecial together with pesosDeEspeciales.
// It is empty until the profile's names are ready.
std::vector<std::string> nombresLocalizados(const itemsNave& p) {
  if (!p.nombresEspecialesListos()) return {};
  return {p.torrent, p.cosmic, p.diffusion, p.enigma, p.rex, p.constriction, p.stellar, p.dispersal, p.devastation,
          p.extinction};
}
// Runs a named operation with a text argument on every component of an object that has it.
void llamar(engine::GameObject* o, std::string_view operacion, const std::string& argumento) {
  if (!o) return;
  for (auto& c : o->components())
    if (const engine::TypeInfo* ti = c->typeInfo())
      if (const engine::Operation* op = ti->operation(operacion)) op->call(*c, engine::Json(argumento));
}
}  // namespace

// The profile is looked up until one is found and then kept, so callers have to allow for null.
itemsNave* aceptarCompraPowerUps::perfil() {
  if (!objItemsNave) objItemsNave = portadores::perfilMapa();
  return objItemsNave.get();
}

// Gives an empty string when there is no language table, so messages then show only their numbers
// and punctuation.
std::string aceptarCompraPowerUps::texto(const char* clave) const {
  engine::GameObject* o = escena::buscar("objetoIdioma");
  class_idiomas* t = o ? o->getComponent<class_idiomas>() : nullptr;
  return t ? t->texto(clave) : std::string();
}

void aceptarCompraPowerUps::start() { preparar(); }

// Runs its body once, from whichever of start, recibirFila or siComprar comes first, so a row can
// arrive before start. References already set are kept. A widget not found in this pass is not
// searched for again.
void aceptarCompraPowerUps::preparar() {
  if (preparado_) return;
  preparado_ = true;
  auto enlazar = [](Objeto& o, const char* nombre) {
    if (!o) o = escena::buscar(nombre);
  };
  auto enlazarTexto = [](Etiqueta& e, const char* nombre) {
    if (!e) e = textoDe(escena::buscar(nombre));
  };
  enlazar(aviso, "aviso");
  enlazar(aviso3, "aviso3");
  enlazar(aviso4, "aviso4");
  enlazar(dialogoSiNo, "dialogoSiNo");
  enlazar(dialogoComprarSpecials, "dialogoComprarSpecials");
  enlazar(noExcederCapacidad, "noExcederCapacidad");
  enlazarTexto(faltan, "faltan");
  enlazarTexto(faltan3, "faltan3");
  enlazarTexto(faltan4, "faltan4");
  enlazarTexto(total3, "total3");
  enlazarTexto(dineroRestante, "dineroRestante");
  if (!entradaComprarElementos)
    if (engine::GameObject* o = escena::buscar("entradaComprarElementos"))
      entradaComprarElementos = o->getComponent<engine::ui::InputField>();
  mostrar(noExcederCapacidad.get(), false);
  obtenerTotal();
  mostrarDinero();
}

void aceptarCompraPowerUps::mostrarDinero() {
  itemsNave* p = perfil();
  if (dineroRestante && p) dineroRestante->setText(texto("cash") + " : " + engine::formatShortest(p->dinero));
}

void aceptarCompraPowerUps::recibirFila(const std::string& t, const compra::DatosFila& datos, int idSpecial,
                                         int cantidad) {
  // Needed first, because mostrarDinero below writes to a label that preparar links.
  preparar();
  itemAcomprarPowerups = t;
  powerUpsAComprar = datos;
  idSpecialPowerups = idSpecial;
  cantidadElementosEnCuestion = cantidad;
  mostrarDinero();
  // The weight of the row's special, known or not, for the load check.
  pesoConocido_ = false;
  // Without a profile or a matching weight the flag stays false; obtenerTotal then shows "?" for
  // the load and comprarEspecial refuses the purchase.
  if (itemsNave* p = perfil())
    if (auto w = compra::pesoEspecial(t, nombresLocalizados(*p), p->pesosDeEspeciales)) {
      pesoConocido_ = true;
      pesoActual_ = *w;
    }
}

// Returns false only for malformed text. A missing field or an ignored text counts as success and
// leaves cantidadAComprar as it was.
bool aceptarCompraPowerUps::leerCampo(bool avisar) {
  if (!entradaComprarElementos) return true;
  compra::Cantidad c = compra::leerCantidad(entradaComprarElementos->text());
  if (c.lectura == compra::Cantidad::Mala) {
    std::string m = texto("cantidadmala");
    if (total3) total3->setText(m);
    // obtenerTotal passes false, so bad text changes only the total label; comprarEspecial passes
    // true and also gets the notice with its sound.
    if (avisar) mostrarAviso(aviso3.get(), faltan3, m);
    engine::logInfo("wrong amount typed: \"", entradaComprarElementos->text(), "\"");
    return false;
  }
  if (c.lectura == compra::Cantidad::Ignorada) return true;
  cantidadAComprar = c.valor;
  return true;
}

void aceptarCompraPowerUps::obtenerTotal() {
  compra::Cantidad c = entradaComprarElementos ? compra::leerCantidad(entradaComprarElementos->text())
                                               : compra::Cantidad{compra::Cantidad::Ignorada};
  if (c.lectura == compra::Cantidad::Mala) {
    // Reads the same text again just to put the error message in the total label.
    leerCampo(false);
    return;
  }
  if (c.lectura == compra::Cantidad::Ignorada) return;
  cantidadAComprar = c.valor;
  itemsNave* p = perfil();
  // -1 stands for an unknown weight; comprarEspecial tests pesoConocido_ before it uses this
  // total.
  totalCantidadActual = pesoConocido_ ? compra::total(pesoActual_, cantidadAComprar) : -1;
  capacidadLleva = p ? p->calcularCapacidad() : 0;
  engine::logInfo("cantidadAComprar: ", cantidadAComprar);
  engine::logInfo("totalCantidadActual: ", totalCantidadActual);
  engine::logInfo("itemAcomprarPowerups: ", itemAcomprarPowerups);
  if (total3) {
    int64_t precio = powerUpsAComprar[1][0];
    // The load shown is the one after the purchase: the new items' weight plus what the ship
    // already carries, followed by the ship's capacity.
    std::string carga = pesoConocido_ ? std::to_string(cuentas::sumar(totalCantidadActual, capacidadLleva)) : "?";
    total3->setText(std::to_string(compra::total(precio, cantidadAComprar)) + " $ " + texto("peso") + ": " + carga +
                    "/" + std::to_string(p ? p->capacidad : 0));
  }
}

// Copies a valid typed amount into cantidadElementosEnCuestion, the amount the purchase uses, and
// then recomputes the totals. Any other text keeps the previous amount.
void aceptarCompraPowerUps::colocarCantidadElementosEnCuestion() {
  if (entradaComprarElementos) {
    compra::Cantidad c = compra::leerCantidad(entradaComprarElementos->text());
    if (c.lectura == compra::Cantidad::Valida) cantidadElementosEnCuestion = c.valor;
  }
  obtenerTotal();
}

// Common exit for refusals: sets the message, shows the notice and plays its sound. Either the
// label or the notice may be missing, and the other is still handled.
void aceptarCompraPowerUps::mostrarAviso(engine::GameObject* a, const Etiqueta& etiqueta, const std::string& m) {
  if (etiqueta) etiqueta->setText(m);
  // The yes/no dialog's notice takes the dialog's place instead of stacking on
  // it: the dialog closes (the row is tapped again to retry).
  if (a && a == aviso.get()) mostrar(dialogoSiNo.get(), false);
  mostrar(a, true);
  sonar(a);
}

void aceptarCompraPowerUps::siComprar() {
  preparar();
  engine::logInfo("comprar ", itemAcomprarPowerups);
  itemsNave* p = perfil();
  if (!p) {
    engine::logWarning("aceptarCompraPowerUps: no ship profile on the map carrier; nothing bought");
    return;
  }
  // These cells hold id and price for bought rows. In a crafting row the same cells are the first
  // element and its required count, so precio is not passed to fabricar.
  int id = powerUpsAComprar[0][0], precio = powerUpsAComprar[1][0];
  switch (compra::tipoDe(id)) {
    case compra::Tipo::Fabricar: fabricar(*p); break;
    case compra::Tipo::Comprar: comprar(*p, id, precio); break;
    case compra::Tipo::Especial: comprarEspecial(*p, precio); break;
    case compra::Tipo::Nada: break;
  }
}

// Checks the elements, the skill slot and ownership in that order, and takes the elements only
// after the skill has been added, so a refusal costs nothing.
void aceptarCompraPowerUps::fabricar(itemsNave& p) {
  if (auto f = compra::faltaElemento(powerUpsAComprar, p.cantElementos)) {
    // Element ids start at 1, so id 1 is index 0. An id of 0 would wrap to a huge index, fail the
    // bounds test and give an empty name.
    size_t i = static_cast<size_t>(f->id - 1);
    std::string nombre = i < p.nombreElementos.size() ? p.nombreElementos[i] : std::string();
    mostrarAviso(aviso.get(), faltan, texto("faltan") + ": " + std::to_string(f->faltan) + " " + engine::toUpper(nombre));
    return;
  }
  // The row shows the skill in the player's language; its slot may carry the
  // other language's name.
  const int ranura = habilidades::ranuraHabilidad(p, itemAcomprarPowerups);
  const size_t k = static_cast<size_t>(ranura);
  // The negative test comes first because k is then a wrapped, meaningless index. A slot named
  // "-1" or left empty holds no skill.
  if (ranura < 0 || k >= p.nombreHabilidades.size() || k >= numeroHabilidades || p.nombreHabilidades[k] == "-1" ||
      p.nombreHabilidades[k].empty()) {
    engine::logWarning("the skill \"", itemAcomprarPowerups, "\" stands in no skill slot; nothing crafted");
    mostrarAviso(aviso.get(), faltan, itemAcomprarPowerups + ": " + engine::toUpper(texto("none")));
    return;
  }
  const std::string nombreRanura = p.nombreHabilidades[k];
  const bool yaLaTiene = k < p.cantidadHabilidades.size() && p.cantidadHabilidades[k] > 0;
  // When the skill is already owned, agregarPowerUps is not called at all; when it returns false
  // the player sees the same notice.
  if (yaLaTiene || !p.agregarPowerUps(nombreRanura)) {
    mostrarAviso(aviso.get(), faltan, texto("lotienes") + " " + itemAcomprarPowerups);
    return;
  }
  for (size_t k = 0; k < powerUpsAComprar[0].size(); ++k) {
    int elem = powerUpsAComprar[0][k], n = powerUpsAComprar[1][k];
    // Columns with a count of -1, or with an element outside 1 to 25 or beyond the stock list, are
    // skipped.
    if (n == -1 || elem < 1 || elem > 25 || static_cast<size_t>(elem - 1) >= p.cantElementos.size()) continue;
    int& cuenta = p.cantElementos[static_cast<size_t>(elem - 1)];
    // The subtraction is done in 64 bits and then brought back to int. Element 3 with a count of 5
    // takes cantElementos[2] from 12 to 7.
    cuenta = cuentas::aInt(static_cast<int64_t>(cuenta) - n);
  }
  p.construirRejilla();
  // Passes the slot's own name, since the row's text may be in the other language.
  llamar(objskillsPowerups.get(), "acomodarHabilidades", nombreRanura);
  sonar(&gameObject());
  engine::logInfo("comprado: ", itemAcomprarPowerups);
  mostrar(dialogoSiNo.get(), false);
}

// Sells a pack of missiles (id 90) or bombs (any other id that arrives here). The load is checked
// before stock or money change.
void aceptarCompraPowerUps::comprar(itemsNave& p, int id, int precio) {
  if (p.dinero >= static_cast<float>(precio)) {
    int carga = p.calcularCapacidad();
    // The item count is passed where comprarEspecial passes a weight, so each missile or bomb
    // counts as one unit of load.
    if (!compra::cabe(p.capacidad, cantidadElementosEnCuestion, carga)) {
      noPuedesLLevarEsaCapacidad2();
      engine::logInfo(id == 90 ? "sobrepasas la capacidad con misiles" : "sobrepasas la capacidad con bombas");
      return;
    }
    int& stock = id == 90 ? p.misiles : p.bombas;
    stock = cuentas::sumarInt(stock, cantidadElementosEnCuestion);
    // The price covers the whole pack, so it is paid once: ten missiles at 200 add 10 to the stock
    // and cost 200.
    compraDeUnaLaVez(1);
  } else {
    // With a price of 500 and 350 in cash, the notice reports 150 missing.
    float falta = static_cast<float>(precio) - p.dinero;
    mostrarAviso(aviso.get(), faltan,
                 texto("faltan") + ": " + engine::toUpper(texto("cash")) + " " + engine::formatShortest(falta));
  }
}

// Sells specials by unit price and typed amount. Money, known weight, capacity and stock index are
// all checked before anything is changed.
void aceptarCompraPowerUps::comprarEspecial(itemsNave& p, int precio) {
  if (!leerCampo(true)) return;
  // Besides the amount, this refreshes totalCantidadActual and capacidadLleva through
  // obtenerTotal, which the capacity check below relies on, so it has to run before cantidad is
  // read.
  if (entradaComprarElementos) colocarCantidadElementosEnCuestion();
  int cantidad = cantidadElementosEnCuestion;
  int64_t costo = compra::total(precio, cantidad);
  // The unit price is tested as well as the total, so cash below one unit is refused even if the
  // total comes out lower. The total is compared as double, which holds large whole numbers more
  // exactly than float.
  if (p.dinero >= static_cast<float>(precio) && static_cast<double>(p.dinero) >= static_cast<double>(costo)) {
    if (!pesoConocido_) {
      engine::logWarning("the special \"", itemAcomprarPowerups, "\" has no known weight; not bought");
      noPuedesLLevarEsaCapacidad();
      return;
    }
    if (!compra::cabe(p.capacidad, totalCantidadActual, capacidadLleva)) {
      noPuedesLLevarEsaCapacidad();
      return;
    }
    // The index came with the row, so it is checked against the stock list before it is used to
    // index it.
    if (idSpecialPowerups < 0 || static_cast<size_t>(idSpecialPowerups) >= p.cantidadEspeciales.size()) {
      engine::logWarning("the special index ", idSpecialPowerups, " is outside the stock; not bought");
      noPuedesLLevarEsaCapacidad();
      return;
    }
    int& stock = p.cantidadEspeciales[static_cast<size_t>(idSpecialPowerups)];
    stock = cuentas::sumarInt(stock, cantidad);
    compraDeUnaLaVez(cantidad);
    mostrar(dialogoComprarSpecials.get(), false);
    engine::logInfo("cantidadEspeciales[", idSpecialPowerups, "]: ", stock);
  } else {
    double falta = static_cast<double>(costo) - static_cast<double>(p.dinero);
    std::string m = texto("faltan") + ": " + engine::toUpper(texto("cash")) + " " + engine::formatShortest(falta);
    mostrarAviso(aviso3.get(), faltan3, m);
    engine::logInfo("faltan3.text ", m, " ", cantidad);
  }
}

// Takes the payment and closes the yes/no dialog; the stock has already been raised by the caller.
// The argument is how many times the row's price is paid: 1 for a missile or bomb pack, the amount
// for specials.
void aceptarCompraPowerUps::compraDeUnaLaVez(int cantidades) {
  itemsNave* p = perfil();
  if (!p) return;
  p->dinero = compra::pagar(p->dinero, compra::total(cantidades, powerUpsAComprar[1][0]));
  sonar(&gameObject());
  engine::logInfo("comprado: ", itemAcomprarPowerups);
  mostrar(dialogoSiNo.get(), false);
  mostrarDinero();
}

void aceptarCompraPowerUps::noPuedesLLevarEsaCapacidad() {
  mostrarAviso(aviso3.get(), faltan3, texto("noPuedesLLevarEsaCapacidad"));
}

// The missile and bomb variant: it opens the noExcederCapacidad dialog with its own label and uses
// aviso4 only for its sound, where the specials' variant shows the aviso3 notice.
void aceptarCompraPowerUps::noPuedesLLevarEsaCapacidad2() {
  if (faltan4) faltan4->setText(texto("noPuedesLLevarEsaCapacidad"));
  mostrar(noExcederCapacidad.get(), true);
  sonar(aviso4.get());
}

void aceptarCompraPowerUps::rellenarPavo() {
  if (itemsNave* p = perfil()) p->rellenarMatrixGrafica();
}

ENGINE_TYPE(aceptarCompraPowerUps) {
  using A = aceptarCompraPowerUps;
  // The row's values are marked NotStored; recibirFila sets them again for each chosen row.
  t.field("itemAcomprarPowerups", &A::itemAcomprarPowerups, engine::NotStored);
  t.field("idSpecialPowerups", &A::idSpecialPowerups, engine::NotStored);
  t.field("cantidadElementosEnCuestion", &A::cantidadElementosEnCuestion, engine::NotStored);
  t.field("objItemsNave", &A::objItemsNave);
  t.field("dineroRestante", &A::dineroRestante);
  t.field("objskillsPowerups", &A::objskillsPowerups);
  t.field("faltan", &A::faltan);
  t.field("faltan3", &A::faltan3);
  t.field("faltan4", &A::faltan4);
  t.field("total3", &A::total3);
  t.field("aviso", &A::aviso);
  t.field("aviso3", &A::aviso3);
  t.field("aviso4", &A::aviso4);
  t.field("dialogoSiNo", &A::dialogoSiNo);
  t.field("dialogoComprarSpecials", &A::dialogoComprarSpecials);
  t.field("noExcederCapacidad", &A::noExcederCapacidad);
  t.field("entradaComprarElementos", &A::entradaComprarElementos);
  t.op("siComprar", &A::siComprar);
  t.op("obtenerTotal", &A::obtenerTotal);
  t.op("colocarCantidadElementosEnCuestion", &A::colocarCantidadElementosEnCuestion);
  t.op("compraDeUnaLaVez", &A::compraDeUnaLaVez);
  t.op("noPuedesLLevarEsaCapacidad", &A::noPuedesLLevarEsaCapacidad);
  t.op("noPuedesLLevarEsaCapacidad2", &A::noPuedesLLevarEsaCapacidad2);
  t.op("inicializarVector", &A::inicializarVector);
  t.op("rellenarPavo", &A::rellenarPavo);
}
