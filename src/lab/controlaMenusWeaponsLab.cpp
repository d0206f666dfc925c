/*
 * Switches the lab between its recipe pages and the sell page. `menuActivo` is the zero-based
 * current page, and the visible page, the title and the scroll content are all derived from it.
 * The sell page leaves that index alone, so closing it brings back the page that was showing. The
 * pager methods close the sell page first and then show a page.
 */
#include "lab/controlaMenusWeaponsLab.hpp"

#include "core/escena.hpp"
#include "engine/text.hpp"
#include "engine/ui/canvas.hpp"
#include "interface/class_idiomas.hpp"
#include "lab/leerItemsLabxlsx.hpp"
#include "core/idiomaJuego.hpp"
#include "ship/itemsNave.hpp"
#include "ship/portadores.hpp"

namespace {
// Gives an empty string when there is no language table, in which case the page title is only its
// number.
std::string textoTabla(const char* clave) {
  engine::GameObject* o = escena::buscar("objetoIdioma");
  class_idiomas* t = o ? o->getComponent<class_idiomas>() : nullptr;
  return t ? t->texto(clave) : std::string();
}
}  // namespace

void controlaMenusWeaponsLab::start() {
  nombrelabs = textoTabla("menuLabWeapons");
  if (!infoCombinatoriaPowerups)
    if (engine::GameObject* o = escena::buscar("infoCombinatoriaPowerups"))
      infoCombinatoriaPowerups = o->getComponent<engine::ui::Text>();
  if (!infoCashPowerups)
    if (engine::GameObject* o = escena::buscar("infoCashPowerups")) infoCashPowerups = o->getComponent<engine::ui::Text>();
  if (!scrollView)
    if (engine::GameObject* o = escena::buscar("Scroll View")) scrollView = o->getComponent<engine::ui::ScrollRect>();
  if (!paginaVender) paginaVender = escena::buscar("paginaVender");
  ponerTitulo();
  if (infoCashPowerups) infoCashPowerups->setText(textoTabla("infoCashPowerups"));
  const std::string idioma = idiomaJuego::elegido();
  vectorMenus.clear();
  for (int n = 1; n <= cantidadMenuslabs; ++n) {
    engine::GameObject* o = escena::buscar("contenidoPowerupsComb" + std::to_string(n));
    // A page that is not found still takes an entry, so that index k keeps meaning page k + 1:
    // vectorMenus[0] is "contenidoPowerupsComb1".
    vectorMenus.emplace_back(o);
    if (!o) continue;
    if (auto* pagina = o->getComponent<leerItemsLabxlsx>()) {
      // The language is assigned before the component is enabled, so the page already has it when
      // it starts working.
      pagina->idiomaSeleccionado = idioma;
      pagina->setEnabled(true);
    }
  }
  // With 5 pages a stored 9 becomes 4. The inner max keeps the upper bound at 0 when there are no
  // pages, as clamp requires bounds in order.
  menuActivo = std::clamp(menuActivo, 0, std::max(0, cantidadMenuslabs - 1));
  // Only the current page shows from the start (pages 2 and 3 included).
  if (paginaVender) paginaVender->setActive(false);
  mostrarPagina(menuActivo);
}

// Shows the index counted from 1: `menuActivo` 0 gives the name followed by "1".
void controlaMenusWeaponsLab::ponerTitulo() {
  if (infoCombinatoriaPowerups) infoCombinatoriaPowerups->setText(nombrelabs + std::to_string(menuActivo + 1));
}

// Callers must update `menuActivo` before the call, because the title is built from it and not
// from `indice`.
void controlaMenusWeaponsLab::mostrarPagina(int indice) {
  for (size_t k = 0; k < vectorMenus.size(); ++k)
    if (vectorMenus[k]) vectorMenus[k]->setActive(static_cast<int>(k) == indice);
  ponerTitulo();
  // If the page is missing, the scroll view keeps its previous content.
  if (scrollView && indice >= 0 && static_cast<size_t>(indice) < vectorMenus.size() && vectorMenus[static_cast<size_t>(indice)])
    scrollView->content = vectorMenus[static_cast<size_t>(indice)]->getComponent<engine::ui::RectTransform>();
}

// The sell page's own active flag is the only record of the mode, so there is no second flag to
// keep in step.
bool controlaMenusWeaponsLab::vendiendo() const { return paginaVender && paginaVender->activeSelf(); }

void controlaMenusWeaponsLab::mostrarVender() {
  engine::GameObject* pagina = paginaVender.get();
  if (!pagina) return;
  // The scroll view is hidden as a whole, so the pages inside keep their own active flags for the
  // return.
  if (scrollView) scrollView->gameObject().setActive(false);
  pagina->setActive(true);
  if (infoCombinatoriaPowerups) infoCombinatoriaPowerups->setText(engine::toUpper(textoTabla("sell")));
  // The counts may have changed since the box was last painted (a craft spends elements).
  if (itemsNave* p = portadores::perfilMapa()) p->rellenarMatrixGraficaVender();
}

void controlaMenusWeaponsLab::cerrarVender() {
  // Leaving early here lets every pager method call this without checking the mode.
  if (!vendiendo()) return;
  // The dialog's flag is cleared separately; hiding only the page would leave it set, and the
  // dialog would reappear the next time the page opens.
  if (engine::Transform* d = paginaVender->transform().find("CanvasAvisoVender")) d->gameObject().setActive(false);
  paginaVender->setActive(false);
  if (scrollView) scrollView->gameObject().setActive(true);
  ponerTitulo();
}

void controlaMenusWeaponsLab::menuAdelante() {
  cerrarVender();
  // There is no wrap-around: with 5 pages index 4 is the last. Pressed on the sell page, the
  // button closes it and also advances, unless the last page was current.
  if (menuActivo < cantidadMenuslabs - 1) mostrarPagina(++menuActivo);
}

void controlaMenusWeaponsLab::menuAtras() {
  cerrarVender();
  if (menuActivo >= 1) mostrarPagina(--menuActivo);
}

void controlaMenusWeaponsLab::activarSiempreMenu1() {
  cerrarVender();
  // Page 1 becomes the current page: the title, the pager and the scroll view
  // follow it (the title kept the page left behind, "WEAPONS 2" over page 1).
  menuActivo = 0;
  mostrarPagina(0);
}

ENGINE_TYPE(controlaMenusWeaponsLab) {
  using C = controlaMenusWeaponsLab;
  t.field("cantidadMenuslabs", &C::cantidadMenuslabs);
  t.field("menuActivo", &C::menuActivo);
  t.field("infoCombinatoriaPowerups", &C::infoCombinatoriaPowerups);
  t.field("infoCashPowerups", &C::infoCashPowerups);
  t.field("scrollView", &C::scrollView);
  t.field("paginaVender", &C::paginaVender);
  t.op("menuAdelante", &C::menuAdelante);
  t.op("menuAtras", &C::menuAtras);
  t.op("activarSiempreMenu1", &C::activarSiempreMenu1);
  t.op("mostrarVender", &C::mostrarVender);
}
