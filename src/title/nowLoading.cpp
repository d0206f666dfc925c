/*
 * Decides which scene comes next, loads it in the background with activation held, and entertains
 * the player until quitarlaPantallaCarga lets it in. start gathers labels and carriers, asks
 * carga::decidir for the scene number and begins the load; update watches the progress and marks
 * its end once. fixedUpdate meanwhile changes tips, animates the dots and shows planet pictures,
 * and darBonus turns a tap on one into bombs or missiles in the map carrier's profile.
 * sceneToLoad, loading and aparecerBonus link these steps.
 */
#include "title/nowLoading.hpp"

#include <limits>

#include "core/cuentas.hpp"
#include "core/datosEnEscenas.hpp"
#include "core/escena.hpp"
#include "core/nombresPortadores.hpp"
#include "interface/carga_rules.hpp"
#include "interface/cargarBanner.hpp"
#include "interface/class_idiomas.hpp"
#include "interface/numeroEnCanvasFlotando.hpp"
#include "ship/itemsNave.hpp"
#include "ship/portadores.hpp"
#include "ship/snapshot.hpp"

namespace {

// Looks in the object and its children, inactive ones included; null when the scene lacks the
// object or a text.
engine::ui::Text* etiqueta(const char* nombre) {
  engine::GameObject* o = escena::buscar(nombre);
  return o ? o->getComponentInChildren<engine::ui::Text>(true) : nullptr;
}

// Empty references are ignored, so a screen lacking a label still loads.
void escribir(const engine::Ref<engine::ui::Text>& t, const std::string& texto) {
  if (engine::ui::Text* e = t.get()) e->setText(texto);
}

// A missing or malformed list gives an empty result, and entries that are not text are dropped,
// which can leave the two languages with different counts.
std::vector<std::string> leerTips(const engine::Json* j, const char* idioma) {
  std::vector<std::string> out;
  if (!j || !j->is_object() || !j->contains(idioma) || !(*j)[idioma].is_array()) return out;
  for (const auto& t : (*j)[idioma])
    if (t.is_string()) out.push_back(t.get<std::string>());
  return out;
}

}  // namespace

void nowLoading::start() {
  engine::World& w = escena::mundo();
  const engine::Json* tips = engine::Resources::json("idiomas/consejos");
  tipsEs = leerTips(tips, "es");
  tipsEn = leerTips(tips, "en");
  if (tipsEs.size() != tipsEn.size()) engine::logWarning("the loading tips of the two languages differ in number");
  // The Spanish count sets the draw range for both languages; mostrarTip checks the index against
  // each list again.
  tamanoTips = static_cast<int>(tipsEs.size());

  if (engine::GameObject* o = escena::buscar("objetoIdioma", escena::soloActivos)) objIdioma = o->getComponent<class_idiomas>();
  letrero = etiqueta("loading");
  if (class_idiomas* tabla = objIdioma.get()) {
    const std::pair<const char*, const std::string*> pares[] = {
        {"loading", &tabla->cargando}, {"bomba", &tabla->bombas},       {"misiles", &tabla->misiles},
        {"turbo", &tabla->turbo},      {"score", &tabla->score},        {"armadura", &tabla->armadura},
        {"energia", &tabla->energia},  {"vidas", &tabla->vidas}};
    for (const auto& [nombre, texto] : pares)
      if (engine::ui::Text* t = etiqueta(nombre)) t->setText(*texto);
  }
  letrasMenuMisiles = etiqueta("letrasMenuMisiles");
  letrasMenuBombas = etiqueta("letrasMenuBombas");
  textTips = etiqueta("tips");
  porcentajeCarga = etiqueta("porcentajeCarga");
  menuscores = escena::buscar("menuscores");

  // The carriers are looked up together before the decision, because it may destroy them further
  // down.
  engine::GameObject* mapa = portadores::buscarMapa();
  engine::GameObject* finalNivel = portadores::buscarFinalNivel();
  engine::GameObject* menu = portadores::buscarMenuPrincipal();
  datosEnEscenas* datosMapa = mapa ? mapa->getComponent<datosEnEscenas>() : nullptr;
  datosEnEscenas* datosMenu = menu ? menu->getComponent<datosEnEscenas>() : nullptr;

  // Stays -1 when there is no map data to name a scene.
  int escenaMapa = -1;
  if (datosMapa) {
    if (itemsNave* perfil = mapa->getComponent<itemsNave>()) {
      escribir(letrasMenuBombas, std::to_string(perfil->Bombas()));
      escribir(letrasMenuMisiles, std::to_string(perfil->Misiles()));
    }
    escenaMapa = datosMapa->getEscenaSiguiente();
    if (objIdioma) {
      // The language is reloaded first, so the table receives the refreshed value.
      datosMapa->cargarIdiomaDeArchivo();
      objIdioma->IDIOMA = datosMapa->IdiomaElegido;
    }
    engine::logInfo("sceneToLoad: ", escenaMapa);
  }
  // The menu's scene number is passed as a function because datosMenu may be null; it may be
  // called only when the third argument is true.
  carga::Decision d = carga::decidir(datosMapa != nullptr, escenaMapa, datosMenu != nullptr,
                                     [&] { return datosMenu->getEscenaSiguiente(); });
  sceneToLoad = d.sceneToLoad;
  if (d.destruirPlaneta && datosMapa->planetaObjeto) w.destroy(datosMapa->planetaObjeto.get());
  // The same flag the title sets for a continued game: 1 asks for the snapshot to be read.
  if (d.guardarCargar) {
    engine::settings().setInt(snapshot::claveCargar, 1);
    engine::settings().save();
  }
  if (d.copiarIdioma && datosMapa && datosMenu) {
    datosMapa->IdiomaElegido = datosMenu->IdiomaElegido;
    engine::logInfo("IdiomaElegido desde pasarObjetosParametrosMenuPrincipal: ", datosMenu->IdiomaElegido);
  }
  if (d.usarMenu) engine::logInfo("sceneToLoad from PrincipalMenu: ", sceneToLoad);
  // Comes after the map's language was applied above, so the menu's choice wins when both carriers
  // exist.
  if (d.usarMenu && datosMenu && objIdioma) objIdioma->IDIOMA = datosMenu->IdiomaElegido;
  // Destroyed last, so nothing is written into a carrier already gone.
  if (d.destruirMapa) w.destroy(mapa);
  if (d.destruirMenu) w.destroy(menu);
  if (d.destruirFinalNivel && finalNivel) w.destroy(finalNivel);

  // A negative number means that no carrier named a scene: nothing is loaded and the screen stays.
  if (sceneToLoad >= 0) {
    empezarCarga();
  } else {
    engine::logInfo("no se encontro a pasarObjetosParametros ", sceneToLoad);
  }
  mostrarTip();
  // The counters' panel is shown only for scenes numbered 2 and up, the same limit fixedUpdate
  // uses for the planets.
  if (sceneToLoad <= 1 && menuscores) menuscores->setActive(false);
  parquearPlanetas(-2000.0f);
}

void nowLoading::empezarCarga() {
  // One load at a time. A failed attempt leaves the pointer null, so a later call may try again.
  if (loading) return;
  engine::logInfo("Iniciamos la carga asíncrona de la escena y guardamos el proceso en load");
  loading = escena::mundo().loadSceneAsync(sceneToLoad);
  if (!loading) {
    engine::logWarning("the loading scene cannot load scene number ", sceneToLoad, "; it stays here");
    return;
  }
  // Without this hold the new scene would replace the screen as soon as it was ready, with no wait
  // for quitarlaPantallaCarga.
  loading->allowSceneActivation = false;
}

void nowLoading::update() {
  if (!loading || cargaTerminada) return;
  float p = loading->progress();
  escribir(porcentajeCarga, carga::textoPorcentaje(p));
  // With activation held, 0.9 counts as loaded; waiting for 1 would not end.
  if (p < 0.9f) return;
  // Latches the end, so the steps below run once and later updates return at the top.
  cargaTerminada = true;
  if (engine::GameObject* q = escena::buscar("quitarPantallaCarga")) {
    glm::vec3 lp = q->transform().localPosition();
    // Only x changes, which brings the object into place at its own height and depth.
    q->transform().setLocalPosition({195.0f, lp.y, lp.z});
  }
  if (objIdioma) escribir(letrero, objIdioma->Done);
  // Stops the dots, which would overwrite the finished text, and lets fixedUpdate start counting
  // down the planets.
  aparecerBonus = false;
}

void nowLoading::fixedUpdate() {
  if (engine::Time::isMultipleOf(tiempoAparecer)) mostrarTip();
  if (engine::Time::isMultipleOf(1.0) && aparecerBonus) {
    if (objIdioma) escribir(letrero, objIdioma->cargando + carga::puntos(conteoPuntos));
    conteoPuntos = carga::siguienteConteo(conteoPuntos);
  }
  if (engine::Time::isMultipleOf(tiempoAparecerPlaneta) && sceneToLoad >= 2 && vivosPorSegundos > 0) {
    // Appearances are free while loading and cost one each afterwards: with 3 left, three more
    // planets come and then none.
    if (!aparecerBonus) --vivosPorSegundos;
    aparecerPlaneta();
  }
}

void nowLoading::mostrarTip() {
  // Without tips or a language table the label keeps its text, as it does for a language other
  // than "es" or "en".
  if (tamanoTips <= 0 || !objIdioma) return;
  int i = engine::Random::range(0, tamanoTips);
  const std::string& idioma = objIdioma->IDIOMA;
  if (idioma == "es" && i < static_cast<int>(tipsEs.size())) escribir(textTips, tipsEs[i]);
  if (idioma == "en" && i < static_cast<int>(tipsEn.size())) escribir(textTips, tipsEn[i]);
}

// Moves the pictures sideways out of the way instead of deactivating them; y and z are kept.
void nowLoading::parquearPlanetas(float x) {
  for (auto& r : imagenesPlanetas)
    if (engine::GameObject* o = r.get()) {
      glm::vec3 lp = o->transform().localPosition();
      o->transform().setLocalPosition({x, lp.y, lp.z});
    }
}

void nowLoading::aparecerPlaneta() {
  // Parking the whole set first leaves at most one picture on view.
  parquearPlanetas(-1000.0f);
  if (imagenesPlanetas.empty()) return;
  indice = engine::Random::range(0, static_cast<int>(imagenesPlanetas.size()));
  engine::GameObject* o = imagenesPlanetas[indice].get();
  // An empty slot shows nothing and leaves bonusDado as it was, so no new grant opens.
  if (!o) return;
  // The upper ends are excluded: x runs from -200 to 299 and y from 0 down to -349. The position
  // is kept in v because darBonus places its text there.
  v = {static_cast<float>(engine::Random::range(-200, 300)), static_cast<float>(-engine::Random::range(0, 350)),
       -2.0f};
  o->transform().setLocalPosition(v);
  bonusDado = false;
}

void nowLoading::darBonus() {
  // One grant per appearance, however often the picture is tapped.
  if (bonusDado) return;
  // Set before the draw, so an empty prize or a full hold uses up the appearance too.
  bonusDado = true;
  // 0 gives bombs, 1 missiles and 2 nothing.
  int r = engine::Random::range(0, 3);
  engine::World& w = escena::mundo();
  // The floating text, created at the picture and rising for 2 s (a hidden
  // label of the scene stands in when the template is missing).
  engine::ui::Text* texto = nullptr;
  numeroEnCanvasFlotando* flotante = nullptr;
  const engine::Template plantilla{"numeroEnCanvasFlotando"};
  if (engine::Resources::templateExists(plantilla.path)) {
    if (engine::GameObject* f = w.instantiate(plantilla)) {
      flotante = f->getComponent<numeroEnCanvasFlotando>();
      if (flotante) flotante->colocar(v);
      texto = f->getComponentInChildren<engine::ui::Text>(true);
      // This copy removes itself after 2 s, while the scene's own label in the other branch is
      // hidden by ocultarFlotante and can be reused.
      w.destroy(f, 2.0);
    }
  } else if (engine::GameObject* f = escena::buscar("numeroEnCanvasFlotando")) {
    f->setActive(true);
    f->transform().setLocalPosition(v);
    texto = f->getComponentInChildren<engine::ui::Text>(true);
    invokeLater("ocultarFlotante", 2.0f);
  }
  // Prefers the floating component, then the plain label; with neither, the bonus still counts but
  // is not shown.
  auto mostrar = [&](const std::string& s, engine::Color c) {
    if (flotante) flotante->ajustarTexto(s, c);
    else if (texto) {
      texto->setText(s);
      texto->color = c;
    }
  };
  const engine::Color amarillo{255 / 255.0f, 239 / 255.0f, 26 / 255.0f, 1.0f};
  if (r == 2) {
    mostrar("D: 0", {255 / 255.0f, 26 / 255.0f, 40 / 255.0f, 1.0f});
  } else {
    itemsNave* perfil = portadores::perfilMapa();
    // Added in 64 bits to avoid overflow, and the comparison is strict: with capacity 100 and
    // Suerte 5, a calcularCapacidad of 94 passes at 99 but 95 is refused at 100. A missing profile
    // takes the refusal branch as well.
    if (perfil && static_cast<int64_t>(perfil->Suerte()) + perfil->calcularCapacidad() < perfil->Capacidad()) {
      bool bombas = r == 0;
      const auto& etiquetaCuenta = bombas ? letrasMenuBombas : letrasMenuMisiles;
      int actual = bombas ? perfil->Bombas() : perfil->Misiles();
      int nuevo = cuentas::sumarInt(actual, perfil->Suerte());
      if (bombas) perfil->Bombas(nuevo); else perfil->Misiles(nuevo);
      escribir(etiquetaCuenta, std::to_string(nuevo));
      engine::logInfo(bombas ? "dar Bombas" : "dar Misiles");
      mostrar(std::string(bombas ? "B:+" : "M:+") + std::to_string(perfil->Suerte()), amarillo);
    } else {
      mostrar(objIdioma ? objIdioma->sinCapacidad : std::string("no capacity"), amarillo);
      engine::logInfo("sinCapacidad");
    }
  }
  // The picture goes after the first tap whatever the result.
  parquearPlanetas(-2000.0f);
}

void nowLoading::ocultarFlotante() {
  if (engine::GameObject* f = escena::buscar("numeroEnCanvasFlotando")) f->setActive(false);
}

// Without a load this does nothing, so the screen is not removed with no scene to follow. The
// banner is taken away only after activation is allowed.
void nowLoading::quitarlaPantallaCarga() {
  if (!loading) return;
  loading->allowSceneActivation = true;
  engine::logInfo("quitarlaPantallaCarga");
  if (auto* banner = escena::buscarTipo<cargarBanner>(escena::soloActivos)) banner->quitarBanner();
}

void nowLoading::cargarNivelNumero(int n) {
  sceneToLoad = n;
  empezarCarga();
}

// The strings are the names used at run time; invokeLater in darBonus relies on "ocultarFlotante",
// so the two must change together.
ENGINE_TYPE(nowLoading) {
  using N = nowLoading;
  t.field("sceneToLoad", &N::sceneToLoad);
  t.field("tiempoAparecer", &N::tiempoAparecer);
  t.field("tiempoAparecerPlaneta", &N::tiempoAparecerPlaneta);
  t.field("vivosPorSegundos", &N::vivosPorSegundos);
  t.field("imagenesPlanetas", &N::imagenesPlanetas, engine::NotStored);
  t.op("quitarlaPantallaCarga", &N::quitarlaPantallaCarga);
  t.op("darBonus", &N::darBonus);
  t.op("ocultarFlotante", &N::ocultarFlotante);
  // An argument that is not a whole number becomes -1, the same value that stands for no scene.
  t.op("cargarNivelNumero", [](N& n, const engine::Json& a) { n.cargarNivelNumero(a.is_number_integer() ? a.get<int>() : -1); });
}
