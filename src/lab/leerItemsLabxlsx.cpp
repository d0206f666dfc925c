/*
 * Turns one grid of the lab tables into a column of tappable rows under the component's own
 * object. start() reads the chosen language and calls cargarItems(), which loads the tables,
 * refreshes the ship profile's element names and passes the page's grid to agregarPowerUpsLista(),
 * which ends by sizing the page. delayCarga() only raises a flag; the next update() destroys the
 * rows and runs the same path again. The language has to be read before cargarItems(), because the
 * tables are loaded for whatever idiomaSeleccionado holds at that moment.
 */
#include "lab/leerItemsLabxlsx.hpp"

#include <algorithm>

#include "core/escena.hpp"
#include "core/idiomaJuego.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/widgets.hpp"
#include "lab/eventosPowerups.hpp"
#include "ship/itemsNave.hpp"
#include "ship/portadores.hpp"

namespace {

constexpr const char* carpetaIconos = "elementosCombinarTransparentes/imagenesElementos/";

// A label from a text template under a parent, at a local position: only its
// text shows here, so every other behaviour the template carries (a rising
// number, say) is switched off.
engine::ui::Text* etiqueta(const char* plantilla, engine::Transform& padre, glm::vec3 pos, const std::string& texto,
                           int tamano) {
  engine::World& w = escena::mundo();
  engine::GameObject* o = w.instantiateUnder(engine::Template{plantilla}, &padre);
  if (!o) return nullptr;
  // Graphics are behaviours too, so the cast spares them; without it the label's own text would be
  // switched off with the rest.
  for (auto& c : o->components())
    if (c->isBehaviour() && !dynamic_cast<engine::ui::Graphic*>(c.get()))
      static_cast<engine::Behaviour*>(c.get())->setEnabled(false);
  if (!o->getComponent<engine::ui::RectTransform>()) {
    auto* r = o->addComponent<engine::ui::RectTransform>();
    r->setSizeDelta({260.0f, 50.0f});
  }
  o->transform().setLocalPosition(pos);
  o->transform().setLocalRotation(glm::quat(1, 0, 0, 0));
  o->transform().setLocalScale(glm::vec3(1.0f));
  auto* t = o->getComponent<engine::ui::Text>();
  if (t) {
    t->setText(texto);
    // A size of 0 keeps the font size of the template.
    if (tamano > 0) t->fontSize = tamano;
    t->raycastTarget = false;
  }
  return t;
}

// The name under an icon fits the 90 units between two icons (180 in the
// icon's half-scale units): a long name gets a smaller font instead of running
// into its neighbour's ("ANTIMATTERPLATINUM").
int tamanoNombre(const std::string& nombre) {
  size_t letras = 0;
  // Continuation bytes (10xxxxxx) are not counted, so an accented letter of two bytes counts as
  // one character.
  for (unsigned char c : nombre) letras += (c & 0xC0) != 0x80;  // UTF-8 characters
  if (letras == 0) return 38;
  // Takes a letter as 0.62 of the font size wide. Up to 7 letters keep 38, 10 letters give 168 /
  // 6.2 = 27, and from 13 on the floor of 20 holds.
  const int cabe = static_cast<int>(168.0f / (0.62f * static_cast<float>(letras)));
  return std::clamp(cabe, 20, 38);
}

// Searching backwards from position 0 tests the start alone: "0 ABC" becomes "ABC", while "10 ABC"
// stays whole.
std::string sinCeroInicial(const std::string& s) { return s.rfind("0 ", 0) == 0 ? s.substr(2) : s; }

}  // namespace

void leerItemsLabxlsx::start() {
  cargarIdiomaDeArchivo();
  engine::logInfo("idiomaSeleccionado (leeritemslabxlsx) : ", idiomaSeleccionado);
  cargarItems();
}

void leerItemsLabxlsx::cargarIdiomaDeArchivo() {
  idiomaSeleccionado = idiomaJuego::elegido();
  engine::logInfo("idiom: ", idiomaSeleccionado);
}

void leerItemsLabxlsx::cargarItems() {
  // A second call does nothing until update() clears the mark, so calling this operation twice
  // cannot double the rows.
  if (cargada_) return;
  cargada_ = true;
  tablas = tablas::cargarTablas(idiomaSeleccionado);
  objItemsNave = portadores::perfilMapa();
  // Blanks all 50 entries first, so a rebuild with fewer rows leaves no names from the previous
  // one.
  nombrePowerUpsVector.assign(50, "");
  if (itemsNave* p = objItemsNave.get()) {
    // The profile's list sets the length: entries past the end of the table become empty, and
    // extra table rows are ignored.
    for (size_t r = 0; r < p->nombreElementos.size(); ++r)
      p->nombreElementos[r] = r < tablas.nombres.size() ? tablas.nombres[r][1].value_or("") : std::string();
  }
  // The profile's names are already refreshed here, so a page number without a grid skips only the
  // rows.
  const tablas::Rejilla* rejilla = tablas.rejillaDePagina(numeroPanelCargarElementos);
  if (!rejilla) {
    engine::logWarning("leerItemsLabxlsx: page number ", numeroPanelCargarElementos, " is not 1 to 5; no rows built");
    return;
  }
  agregarPowerUpsLista(*rejilla, &gameObject());
}

tablas::Rejilla leerItemsLabxlsx::regresarVectordeCombinatoria(int i) const {
  if (const tablas::Rejilla* r = tablas.rejillaDePagina(i)) return *r;
  // The element-name grid: the id and the name in the page's language.
  tablas::Rejilla nombres;
  nombres.reserve(tablas.nombres.size());
  for (const auto& fila : tablas.nombres) nombres.push_back({fila[0], fila[1], std::nullopt, std::nullopt});
  return nombres;
}

// Several calls before the next update() end in a single rebuild.
void leerItemsLabxlsx::delayCarga() { recargar_ = true; }

void leerItemsLabxlsx::update() {
  if (!recargar_) return;
  recargar_ = false;
  engine::World& w = escena::mundo();
  for (auto& f : filas_)
    if (engine::GameObject* o = f.get()) w.destroy(o);
  filas_.clear();
  // Without this reset cargarItems() would return at once and the page would stay empty, its old
  // rows being gone.
  cargada_ = false;
  cargarIdiomaDeArchivo();
  cargarItems();
}

// In a grid row, cell 0 is the name and the rest are pairs: a good at each odd index and its
// quantity right after it. The row index i sets the height, while j counts the rows really built.
void leerItemsLabxlsx::agregarPowerUpsLista(const tablas::Rejilla& rejilla, engine::GameObject* padre) {
  if (!padre) return;
  engine::World& w = escena::mundo();
  int j = 0;
  int ultima = -1;  // the index of the last row built (its y is 200 - 60 i)
  for (size_t i = 0; i < rejilla.size() && i < static_cast<size_t>(tablas::filasMaximas); ++i) {
    const auto& g = rejilla[i];
    // A row without a name is skipped but keeps its place, leaving a 60-unit gap on the page.
    if (g.empty() || !g[0]) continue;
    const std::string nombre = *g[0];
    const std::string mayus = engine::toUpper(nombre);
    engine::GameObject* fila = w.instantiateUnder(engine::Template{"infoCombinatoriaPowerups"}, &padre->transform());
    if (!fila) return;
    fila->transform().setLocalPosition({0.0f, 200.0f - 60.0f * static_cast<float>(i), 0.0f});
    fila->setName(mayus);
    auto* texto = fila->getComponent<engine::ui::Text>();
    if (texto) texto->setText(mayus);
    auto* evento = fila->getComponent<eventosPowerups>();
    if (!evento) evento = fila->addComponent<eventosPowerups>();
    evento->inicializarVector();
    evento->nombrePowerups = nombre;
    auto* toque = fila->getComponent<engine::ui::EventTrigger>();
    if (!toque) toque = fila->addComponent<engine::ui::EventTrigger>();
    // The listener holds a Ref and tests it, so a click that comes after the component is gone
    // does nothing.
    engine::Ref<eventosPowerups> ref = evento;
    toque->addListener(engine::ui::PointerEventType::PointerClick, [ref](engine::ui::PointerEvent&) {
      if (ref) ref->getItemEvento();
    });
    // Names are packed without gaps because j skips unnamed rows; from the 51st row on they are
    // not recorded.
    if (j < 50) nombrePowerUpsVector[static_cast<size_t>(j)] = mayus;
    ++j;
    ultima = static_cast<int>(i);
    filas_.push_back(fila);

    int cuenta = 0;
    for (size_t k = 1; k < g.size(); k += 2, ++cuenta) {
      // The first empty good ends the row, even if later cells are filled.
      if (!g[k] || g[k]->empty()) break;
      const std::string par = *g[k];
      const std::string cantidadTexto = k + 1 < g.size() && g[k + 1] ? *g[k + 1] : std::string();
      std::optional<int> cantidad = engine::parseInt32(cantidadTexto);
      // Icon.
      engine::GameObject* icono = w.createObject(engine::toUpper(par));
      icono->transform().setParent(&fila->transform(), false);
      // k runs 1, 3, 5, so the icons stand at x -33, 57 and 147, 90 units apart.
      icono->transform().setLocalPosition({45.0f * static_cast<float>(k) - 78.0f, 0.0f, 0.0f});
      icono->transform().setLocalScale(glm::vec3(0.5f));
      auto* rt = icono->addComponent<engine::ui::RectTransform>();
      rt->setSizeDelta({100.0f, 100.0f});
      auto* imagen = icono->addComponent<engine::ui::Image>();
      std::string clave = tablas.entregarElemento(par);
      // A good without an icon key shows the "nada" picture.
      imagen->sprite = engine::Sprite::load(carpetaIconos + (clave.empty() ? std::string("nada") : clave));
      imagen->raycastTarget = false;
      // Quantity.
      bool modoCero = !cantidad || *cantidad < 1;
      // The quantity sits as a badge at the icon's lower right (rows stand 60
      // apart, so a label above the icon would fall on the row above).
      etiqueta("cadenaIndicador", icono->transform(), {62.0f, -22.0f, 0.0f}, modoCero ? " " : cantidadTexto,
               modoCero ? 0 : 38);
      // Row data.
      int id = tablas.regresarIdElemento(par);
      // The row data has room for ten goods; later ones still get their icon and labels. An
      // unknown good (-1) stores no id.
      if (id != -1 && cuenta < 10) {
        evento->powerUpsAComprar[0][static_cast<size_t>(cuenta)] = id;
        // Each good overwrites tipo, so the last known one decides it: id 25 gives 1, id 26 gives
        // 2.
        evento->tipo = id > 25 ? 2 : 1;
        if (id >= tablas::idPrimerEspecial) {
          evento->IdSpecialUps(static_cast<int>(i));
          // Replaces the id stored just above with one derived from the row's place: row index 7
          // stores 100, whatever id the good has. Moving rows in the table therefore changes these
          // ids.
          evento->powerUpsAComprar[0][static_cast<size_t>(cuenta)] = static_cast<int>(i) + 93;
          evento->esMaterial = false;
          if (id >= 100 && id <= 109) {
            fila->setName(sinCeroInicial(fila->name()));
            if (texto) texto->setText(engine::toUpper(sinCeroInicial(nombre)));
          }
        }
      }
      if (cuenta < 10) {
        if (id > 25) {
          evento->cantidadElementosEnCuestion = tablas::primeraPalabraEntera(nombre).value_or(0);
          // For ids above 25 an unreadable quantity is stored as -1; for the others the entry is
          // left as it was.
          evento->powerUpsAComprar[1][static_cast<size_t>(cuenta)] = cantidad.value_or(-1);
        } else if (cantidad) {
          evento->powerUpsAComprar[1][static_cast<size_t>(cuenta)] = *cantidad;
        }
      }
      // Name.
      bool especialConNombre = id >= 100 && id <= 109;
      std::string nombrePar = especialConNombre ? std::string() : engine::toUpper(par);
      if (modoCero)
        etiqueta("cadenaIndicador2", icono->transform(), {230.0f, 90.0f, 0.0f}, nombrePar, 0);
      else
        etiqueta("cadenaIndicador", icono->transform(), {0.0f, 30.0f, 0.0f}, nombrePar, tamanoNombre(nombrePar));
    }
  }
  // Passes the last index plus one, not the number of rows built: with rows at 0, 1 and 3 the page
  // must be 4 rows tall.
  ajustarAlto(*padre, ultima + 1);
}

void leerItemsLabxlsx::ajustarAlto(engine::GameObject& pagina, int filas) {
  // The page is as tall as its rows (rows stand at 200 - 60 i from the page's
  // pivot), its top at the view's top, so the scroll view reaches the last row.
  auto* rt = pagina.getComponent<engine::ui::RectTransform>();
  if (!rt || filas <= 0) return;
  const float arriba = 200.0f + 40.0f;
  const float abajo = 200.0f - 60.0f * static_cast<float>(filas - 1) - 40.0f;
  const float alto = arriba - abajo;
  // The pivot is placed where local y 0 falls, so the rows keep their positions when the height
  // changes. With 5 rows the page runs from 240 down to -80, is 320 tall and gets pivot 80 / 320 =
  // 0.25.
  rt->setPivot({0.5f, -abajo / alto});
  rt->setSizeDelta({rt->sizeDelta.x, alto});
  rt->setAnchoredPosition({rt->anchoredPosition().x, -arriba});
}

ENGINE_TYPE(leerItemsLabxlsx) {
  using L = leerItemsLabxlsx;
  t.field("numeroPanelCargarElementos", &L::numeroPanelCargarElementos);
  t.field("idiomaSeleccionado", &L::idiomaSeleccionado, engine::NotStored);
  t.field("numeroQueComienzaNumeros", &L::numeroQueComienzaNumeros);
  t.op("cargarItems", &L::cargarItems);
  t.op("cargarIdiomaDeArchivo", &L::cargarIdiomaDeArchivo);
  t.op("delayCarga", &L::delayCarga);
}
