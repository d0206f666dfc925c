/*
 * Builds a column list of the skills the ship profile owns, named in the chosen language. `start`
 * and the registered operation both lead to `leerTextosPowerups`, which walks recipe tables 4 to 6
 * and matches names to owned counts by a running slot number.
 */
#include "lab/skillsPowerUpsLista.hpp"

#include "core/escena.hpp"
#include "core/idiomaJuego.hpp"
#include "engine/ui/widgets.hpp"
#include "lab/habilidades_rules.hpp"
#include "ship/itemsNave.hpp"
#include "ship/portadores.hpp"

void skillsPowerUpsLista::cargarIdiomaDeArchivo() {
  idiomaSeleccionado = idiomaJuego::elegido();
  engine::logInfo("idiom: ", idiomaSeleccionado);
  engine::logInfo("idiomaSeleccionado: ", idiomaSeleccionado);
}

void skillsPowerUpsLista::start() { leerTextosPowerups(); }

void skillsPowerUpsLista::leerTextosPowerups() {
  if (construido) return;
  // Set before the work, so a run that stops early also counts as built, and skills gained later
  // are not added.
  construido = true;
  objitemsNave = portadores::perfilMapa();
  const itemsNave* perfil = objitemsNave.get();
  cargarIdiomaDeArchivo();
  engine::World& w = escena::mundo();
  for (int tabla = 4; tabla <= 6; ++tabla)
    for (const std::string& nombre : habilidades::nombresTabla(tabla, idiomaSeleccionado)) {
      // The counter runs on across the three tables, so their row order must match
      // `cantidadHabilidades`.
      const size_t slot = static_cast<size_t>(contadorFilas);
      const bool propio = perfil && slot < perfil->cantidadHabilidades.size() && perfil->cantidadHabilidades[slot] > 0;
      if (propio) {
        if (nombre.empty()) return;  // a language without names lists nothing
        if (engine::GameObject* item = w.instantiateUnder(skillsPowerUpsNave, &transform())) {
          const std::string texto = engine::toUpper(nombre);
          item->setName(texto);
          if (auto* t = item->getComponentInChildren<engine::ui::Text>(true)) t->setText(texto);
          // With `filas` 200, `altura` 30 and `bajar` 2, y is 140.
          item->transform().setLocalPosition({columnas, filas - static_cast<float>(bajar) * altura, 0.0f});
          item->transform().setLocalScale({1, 1, 1});
          items.push_back(item);
        }
      }
      // Advances for unowned skills too: a place belongs to its slot, and missing skills leave
      // gaps.
      habilidades::avanzarLista(columnas, bajar, filas, altura);
      ++contadorFilas;
    }
}

ENGINE_TYPE(skillsPowerUpsLista) {
  t.field("idiomaSeleccionado", &skillsPowerUpsLista::idiomaSeleccionado);
  t.field("columnas", &skillsPowerUpsLista::columnas);
  t.field("filas", &skillsPowerUpsLista::filas);
  t.field("altura", &skillsPowerUpsLista::altura);
  t.field("skillsPowerUpsNave", &skillsPowerUpsLista::skillsPowerUpsNave);
  t.op("leerTextosPowerups", &skillsPowerUpsLista::leerTextosPowerups);
}
