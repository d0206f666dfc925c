/*
 * Builds the rows in the order props, enemies, asteroid: montarFila gets a row's pieces from the
 * library rules and makes a text, icon, name or model of each under ContenidoLibreria.
 * cuentaCuentos runs on through all three groups and places each row. Model parts are noted in
 * objetosLista while they are built, and ponerEnLayer moves just those between layers. Each frame
 * lateUpdate fits the camera to the scroll view, so the models line up with the interface.
 */
#include "lab/cargarLibreria.hpp"

#include <algorithm>
#include <cmath>

#include "core/escena.hpp"
#include "engine/bounds.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/renderers.hpp"
#include "engine/screen.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/widgets.hpp"
#include "interface/girarSuPropioEje.hpp"
#include "interface/class_idiomas.hpp"

namespace {

constexpr const char* carpetaIconos = "elementosCombinarTransparentes/imagenesElementos/";

// Sets the layer on the whole subtree, including children that draw nothing.
void enCapa(engine::GameObject& o, int capa) {
  o.setLayer(capa);
  for (engine::Transform* t : o.transform().children())
    if (t) enCapa(t->gameObject(), capa);
}

}  // namespace

void cargarLibreria::start() {
  if (construida_) return;
  // Raised before any work, because start ends in ponerEnLayer, which calls start again while this
  // is false; raised later, the two would call each other without end.
  construida_ = true;
  if (engine::GameObject* o = escena::buscar("objetoIdioma")) objIdioma = o->getComponent<class_idiomas>();
  if (!ContenidoLibreria) ContenidoLibreria = escena::buscar("ContenidoLibreria");
  // Filled to full length with empty references, so recordar can write by index and ponerEnLayer
  // skips the unused places.
  objetosLista.assign(maxObjetosLista, engine::Ref<engine::GameObject>());
  conteoObjetosListas = 0;
  cuentaCuentos = 0;
  if (!ContenidoLibreria) {
    engine::logWarning("cargarLibreria: no object \"ContenidoLibreria\"; the library shows no rows");
    return;
  }
  montarElementos();
  montarEnemigos();
  montarAsteroides();
  // When ponerEnLayer(17) was what triggered the build, that outer call continues after this one
  // and its layer wins.
  ponerEnLayer(0);
}

void cargarLibreria::montarElementos() {
  if (!CanvasLibreria) CanvasLibreria = escena::buscar("CanvasLibreria");
  objetosEnRecursos.clear();
  for (const std::string& ruta : engine::Resources::templatesIn("objetosFondoPlanetas")) {
    // Keeps what follows the last slash. With no slash, rfind gives npos, and npos + 1 wraps to 0,
    // so the whole path is the name.
    std::string nombre = ruta.substr(ruta.rfind('/') + 1);
    montarFila(libreria::Grupo::Objetos, nombre, ruta);
  }
}

void cargarLibreria::montarEnemigos() {
  for (const std::string& ruta : engine::Resources::templatesIn("enemigosAnimacion")) {
    std::string nombre = ruta.substr(ruta.rfind('/') + 1);
    engine::logInfo(nombre);
    montarFila(libreria::Grupo::Enemigos, nombre, ruta);
  }
}

void cargarLibreria::montarAsteroides() {
  engine::logInfo("meteoro");
  montarFila(libreria::Grupo::Asteroide, "meteoro", "meteoro");
}

void cargarLibreria::montarFila(libreria::Grupo g, const std::string& nombre, const std::string& plantilla) {
  nombreTag = nombre;
  // cadena and cadena2 hold the yield of the latest row only; the pieces come from fila, which is
  // given the name and not these.
  cadena = objetoEntrega(nombre);
  cadena2 = libreria::items(cadena);
  std::vector<libreria::Pieza> piezas = libreria::fila(g, nombre, cuentaCuentos, filax, columnasy);
  if (piezas.empty()) return;  // no yield: no row, and the rows after it close up
  for (const libreria::Pieza& p : piezas) {
    switch (p.tipo) {
      case libreria::Pieza::Tipo::Texto: crearTextoAmostrarEnCanvas(p.valor, p.x, p.y); break;
      case libreria::Pieza::Tipo::Icono: crearImageAmostrarEnCanvas(p.valor, p.x, p.y); break;
      case libreria::Pieza::Tipo::Nombre: crearNombreEnCanvas(p.valor, p.x, p.y); break;
      case libreria::Pieza::Tipo::Modelo:
        // The template path loads the model and the piece's value is the name that selects its
        // adjustments. The piece's x is not used, as a model takes its x from ajusteModelo. If the
        // model fails to load, the rest of the row still stands.
        if (engine::GameObject* m = crearGOAmostrarEnCanvas(plantilla, p.valor, p.y)) objetosEnRecursos.emplace_back(m);
        break;
    }
  }
  ++cuentaCuentos;
}

engine::GameObject* cargarLibreria::crearTextoAmostrarEnCanvas(const std::string& texto, float x, float y) {
  engine::GameObject* padre = ContenidoLibreria.get();
  if (!padre) return nullptr;
  engine::GameObject* o = escena::mundo().instantiateUnder(engine::Template{"infoLibreria"}, &padre->transform());
  if (!o) return nullptr;
  if (auto* t = o->getComponentInChildren<engine::ui::Text>(true)) t->setText(engine::toUpper(texto) + " ");
  o->transform().setLocalPosition({x, y, 10.0f});
  o->transform().setLocalRotation(glm::quat(1, 0, 0, 0));
  o->transform().setLocalScale(glm::vec3(1.0f));
  return o;
}

engine::GameObject* cargarLibreria::crearNombreEnCanvas(const std::string& nombre, float x, float y) {
  // The row's name, left-aligned in the column right of the icons.
  const class_idiomas* tabla = objIdioma.get();
  // Without a language table the English name is used.
  const std::string texto = libreria::nombreVisible(nombre, tabla ? tabla->IDIOMA : std::string("en"));
  engine::GameObject* o = crearTextoAmostrarEnCanvas(texto, x, y);
  if (!o) return nullptr;
  o->setName("nombreFila");
  if (auto* rt = o->getComponent<engine::ui::RectTransform>()) {
    // With the pivot at the left middle, x is the label's left edge, so long and short names start
    // in the same column.
    rt->setPivot({0.0f, 0.5f});
    rt->setSizeDelta({anchoNombre, 40.0f});
  }
  // Set again so that the final place does not depend on what the pivot and size changes did to
  // it.
  o->transform().setLocalPosition({x, y, 10.0f});
  if (auto* t = o->getComponentInChildren<engine::ui::Text>(true)) {
    t->fontSize = 18;
    t->alignment = engine::ui::TextAnchor::MiddleLeft;
    t->color = engine::Color(0.81f, 0.85f, 0.86f, 1.0f);
  }
  return o;
}

engine::GameObject* cargarLibreria::crearImageAmostrarEnCanvas(const std::string& clave, float x, float y) {
  engine::GameObject* padre = ContenidoLibreria.get();
  if (!padre) return nullptr;
  engine::GameObject* o = escena::mundo().createObject(clave);
  o->transform().setParent(&padre->transform(), false);
  auto* rt = o->addComponent<engine::ui::RectTransform>();
  rt->setSizeDelta({100.0f, 100.0f});
  auto* img = o->addComponent<engine::ui::Image>();
  img->sprite = engine::Sprite::load(carpetaIconos + clave);
  // The icons take no pointer events, so they do not block what lies behind them.
  img->raycastTarget = false;
  // A 100 unit square at 0.4 shows as 40 units.
  o->transform().setLocalScale(glm::vec3(0.4f));
  o->transform().setLocalPosition({x, y, 0.0f});
  o->transform().setLocalRotation(glm::quat(1, 0, 0, 0));
  return o;
}

// Notes an object for later layer changes. Past the limit it stays on the layer it was built on,
// whatever ponerEnLayer is asked for.
void cargarLibreria::recordar(engine::GameObject* o) {
  if (conteoObjetosListas >= maxObjetosLista) {
    engine::logWarning("cargarLibreria: more than ", maxObjetosLista, " model parts; \"", o->name(),
                       "\" keeps its layer");
    return;
  }
  objetosLista[static_cast<size_t>(conteoObjetosListas++)] = o;
}

// The scales set here replace one another: 25, then 45 if there are sprites, then the rules' own
// scale if there is one. ajustarAlaFila multiplies the last of them by a single factor, so for a
// model it can measure only the proportions survive, not the size.
engine::GameObject* cargarLibreria::crearGOAmostrarEnCanvas(const std::string& plantilla, const std::string& nombre,
                                                           float y) {
  engine::GameObject* padre = ContenidoLibreria.get();
  if (!padre) return nullptr;
  engine::GameObject* m = escena::mundo().instantiateUnder(engine::Template{plantilla}, &padre->transform());
  if (!m) {
    engine::logWarning("cargarLibreria: no model \"", plantilla, "\"; its row shows no model");
    return nullptr;
  }
  // A model on the screen only spins: the behaviours its template carries stay off.
  for (auto* b : m->getComponentsInChildren<engine::Behaviour>(true))
    if (!dynamic_cast<engine::ui::Graphic*>(b)) b->setEnabled(false);
  m->transform().setLocalPosition({85.0f, y, 0.0f});
  // Tipped a little toward the camera, so the spin shows the model's top as well.
  m->transform().setLocalRotation(glm::quat(glm::radians(glm::vec3(-18.0f, 0.0f, 0.0f))));
  m->transform().setLocalScale(glm::vec3(25.0f));
  girarSuPropioEje* giro = nullptr;
  if (nombre.find("Enemigo") == std::string::npos) {
    // Added after the loop that switches the template's behaviours off, so the spin stays on.
    // Names containing "Enemigo" get none, hence the null check on giro further down.
    giro = m->addComponent<girarSuPropioEje>();
    giro->girarY = true;
    // Cast before dividing: a draw of 4 gives 0.04, where integer division would give 0.
    giro->velocidadGiro = static_cast<float>(engine::Random::range(1, 10)) / 100.0f;
  }
  enCapa(*m, capaLibreria);
  recordar(m);
  for (auto* r : m->getComponentsInChildren<engine::MeshRenderer>(true))
    if (&r->gameObject() != m) recordar(&r->gameObject());
  bool conSprites = false;
  for (auto* r : m->getComponentsInChildren<engine::SpriteRenderer>(true)) {
    recordar(&r->gameObject());
    conSprites = true;
  }
  if (conSprites) m->transform().setLocalScale(glm::vec3(45.0f));
  libreria::AjusteModelo a = libreria::ajusteModelo(nombre);
  // A first component of 0 or less means the rules give no scale, and the one set above stays.
  if (a.escala[0] > 0) m->transform().setLocalScale({a.escala[0], a.escala[1], a.escala[2]});
  m->transform().setLocalPosition({a.x, y, 0.0f});
  ajustarAlaFila(*m, a.x, y);
  if (a.sinGiro && giro) giro->setEnabled(false);
  return m;
}

void cargarLibreria::ajustarAlaFila(engine::GameObject& m, float x, float y) {
  // Our models come in their world sizes (a castle is tens of units tall): each
  // is scaled, keeping its proportions, so its largest side fits the row, and
  // moved so its middle sits on the row.
  engine::Bounds caja;
  bool hay = false;
  for (auto* r : m.getComponentsInChildren<engine::Renderer>(true)) {
    engine::Bounds b = r->bounds();
    // The first box is copied, not merged, so the starting value of caja cannot stretch the
    // result.
    if (!hay) {
      caja = b;
      hay = true;
    } else {
      caja.encapsulate(b.min());
      caja.encapsulate(b.max());
    }
  }
  engine::GameObject* padre = ContenidoLibreria.get();
  if (!hay || !padre) return;
  float escalaPadre = padre->transform().lossyScale().x;
  // Written as a negated comparison so that NaN is turned away along with zero and negative
  // scales.
  if (!(escalaPadre > 1e-6f)) return;
  glm::vec3 tam = caja.size() / escalaPadre;  // in the content's units
  // Depth is left out, since the camera looks along z and only width and height show.
  float mayor = std::max(tam.x, tam.y);
  if (!(mayor > 1e-6f) || !std::isfinite(mayor)) return;
  // With a parent scale of 2, a box 40 wide and 20 high in the world is 20 by 10 here, so k = 58 /
  // 20 = 2.9. A middle 4 world units off the pivot then gives desvio = 4 / 2 * 2.9 = 5.8, which is
  // subtracted below.
  float k = altoModelo / mayor;
  glm::vec3 desvio = (caja.center - m.transform().position()) / escalaPadre * k;
  m.transform().setLocalScale(m.transform().localScale() * k);
  // Kept inside the view's left edge (the content's x 0) while it spins.
  float xMin = altoModelo * 0.5f + 4.0f;
  m.transform().setLocalPosition({std::max(x, xMin) - desvio.x, y - desvio.y, 0.0f});
}

void cargarLibreria::ponerEnLayer(int capa) {
  // The open button asks for the layer in the same click that shows the
  // screen, before its first frame: the rows are built first.
  if (!construida_) start();
  for (auto& r : objetosLista)
    if (engine::GameObject* o = r.get()) o->setLayer(capa);
}

void cargarLibreria::lateUpdate() {
  // The library camera covers the scroll view, one world unit per screen pixel,
  // so the models stand where their rows are and none shows outside the view.
  engine::Camera* cam = camaraLibreria.get();
  engine::GameObject* vista = vistaLibreria.get();
  if (!cam || !vista) return;
  auto esquinas = engine::ui::layoutCorners(vista->transform());
  glm::vec2 lo = esquinas[0], hi = esquinas[2];
  glm::vec2 pantalla{static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())};
  // An empty view or screen leaves the camera as it was and keeps the divisions below from
  // dividing by zero.
  if (pantalla.x <= 0 || pantalla.y <= 0 || hi.x <= lo.x || hi.y <= lo.y) return;
  cam->orthographic = true;
  // The orthographic size is half the visible height: a view 400 pixels high gives 200, which
  // makes one unit one pixel.
  cam->orthographicSize = (hi.y - lo.y) * 0.5f;
  // Fractions of the screen: a view from x 480 to 1440 on a screen 1920 wide starts at 0.25 and is
  // 0.5 wide.
  cam->rect = {lo.x / pantalla.x, lo.y / pantalla.y, (hi.x - lo.x) / pantalla.x, (hi.y - lo.y) / pantalla.y};
  glm::vec2 centro = (lo + hi) * 0.5f;
  cam->transform().setPosition({centro.x, centro.y, -500.0f});
  cam->transform().setRotation(glm::quat(1, 0, 0, 0));
}

ENGINE_TYPE(cargarLibreria) {
  using L = cargarLibreria;
  t.field("filax", &L::filax);
  t.field("columnasy", &L::columnasy);
  t.field("camaraLibreria", &L::camaraLibreria, engine::NotStored);
  t.field("vistaLibreria", &L::vistaLibreria, engine::NotStored);
  // An argument that is not an integer parks the models on layer 0.
  t.op("ponerEnLayer", [](L& l, const engine::Json& a) { l.ponerEnLayer(a.is_number_integer() ? a.get<int>() : 0); });
}
