/*
 * Creates a hidden item per named skill slot, writes the names into the ship profile and then
 * shows the owned ones. One slot number indexes `powerupsVectos` and the profile's name and count
 * tables alike, which ties the methods together. `acomodarHabilidades` changes a count and
 * repaints, so the profile decides what is visible.
 */
#include "lab/skillsPowerups.hpp"

#include "core/escena.hpp"
#include "core/idiomaJuego.hpp"
#include "engine/ui/widgets.hpp"
#include "lab/habilidades_rules.hpp"
#include "ship/itemsNave.hpp"
#include "ship/portadores.hpp"

// Both sources hold the slot name after building, so `acomodarHabilidades` can match items with or
// without a Text.
std::string textoItem(const engine::GameObject& o) {
  if (auto* t = o.getComponentInChildren<engine::ui::Text>(true)) return t->text;
  return o.name();
}

void skillsPowerups::start() { leerTextosPowerups(); }

void skillsPowerups::leerTextosPowerups() {
  if (construido) return;
  construido = true;
  // Slots without a named row keep a null entry, which the loops below skip.
  powerupsVectos.assign(50, {});
  objitemsNave = portadores::perfilMapa();
  itemsNave* perfil = objitemsNave.get();
  engine::logInfo("objitemsNave: ", perfil ? engine::toJson(*perfil) : std::string("none"));
  const std::string idioma = idiomaJuego::elegido();
  // The pages' rows come from recipe tables 4, 5 and 6: read here, so the
  // display never waits on the pages' own loading.
  const auto ranuras = habilidades::ranurasLab(habilidades::nombresTabla(4, idioma), habilidades::nombresTabla(5, idioma),
                                               habilidades::nombresTabla(6, idioma));
  engine::World& w = escena::mundo();
  for (const auto& r : ranuras) {
    engine::GameObject* item = w.instantiateUnder(SkillsPowerups, &transform());
    // Done before the null check on the item, so the profile gets its names even if the template
    // cannot be created.
    if (perfil && static_cast<size_t>(r.slot) < perfil->nombreHabilidades.size())
      perfil->nombreHabilidades[static_cast<size_t>(r.slot)] = r.nombre;
    if (!item) continue;
    item->setName(r.nombre);
    if (auto* t = item->getComponentInChildren<engine::ui::Text>(true)) t->setText(r.nombre);
    item->transform().setLocalPosition({r.posicion.x, r.posicion.y, 0.0f});
    item->transform().setLocalScale({1, 1, 1});
    item->setActive(false);
    // Not range-checked here: `ranurasLab` must give slots from 0 to 49.
    powerupsVectos[static_cast<size_t>(r.slot)] = item;
  }
  for (auto* pagina : {contenidoPowerupsComb2.get(), contenidoPowerupsComb3.get()})
    if (pagina) pagina->setActive(false);
  pintarVectorPowerups();
}

void skillsPowerups::pintarVectorPowerups() {
  const itemsNave* perfil = objitemsNave.get();
  for (size_t i = 0; i < static_cast<size_t>(habilidades::kRanuras) && i < powerupsVectos.size(); ++i) {
    engine::GameObject* item = powerupsVectos[i].get();
    if (!item) continue;
    // Without a profile, or past the end of its table, a slot counts as not owned and its item is
    // hidden.
    const bool propio = perfil && i < perfil->cantidadHabilidades.size() && perfil->cantidadHabilidades[i] > 0;
    item->setActive(propio);
  }
}

void skillsPowerups::acomodarHabilidades(std::string poderComprado) {
  itemsNave* perfil = objitemsNave.get();
  for (size_t i = 0; i < powerupsVectos.size(); ++i) {
    engine::GameObject* item = powerupsVectos[i].get();
    if (!item) continue;
    const std::string texto = textoItem(*item);
    engine::logInfo(texto);
    // The match is exact, case included, so the caller must pass the name in the language the
    // items were built in.
    if (texto != poderComprado) continue;
    // Sets the count to 1 instead of adding, so marking a skill twice changes nothing.
    if (perfil && i < perfil->cantidadHabilidades.size()) perfil->cantidadHabilidades[i] = 1;
    break;
  }
  pintarVectorPowerups();
}

ENGINE_TYPE(skillsPowerups) {
  t.field("contenidoPowerupsComb1", &skillsPowerups::contenidoPowerupsComb1, engine::NotStored);
  t.field("contenidoPowerupsComb2", &skillsPowerups::contenidoPowerupsComb2, engine::NotStored);
  t.field("contenidoPowerupsComb3", &skillsPowerups::contenidoPowerupsComb3, engine::NotStored);
  t.field("SkillsPowerups", &skillsPowerups::SkillsPowerups);
  t.op("acomodarHabilidades", &skillsPowerups::acomodarHabilidades);
  t.op("pintarVectorPowerups", &skillsPowerups::pintarVectorPowerups);
  t.op("leerTextosPowerups", &skillsPowerups::leerTextosPowerups);
}
