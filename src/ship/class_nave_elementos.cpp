// class_nave: the element grid of the stage and its counts.
#include "ship/class_nave.hpp"

#include <algorithm>
#include <limits>

#include "core/escena.hpp"
#include "engine/log.hpp"
#include "engine/resources.hpp"
#include "engine/text.hpp"
#include "ship/class_nave_apoyo.hpp"

using engine::GameObject;
using engine::Ref;
using engine::Time;
using namespace nave_apoyo;

// Keeps the count of each element and shows it in a five by five grid. The key, name and
// description lists are built in the order of kElementos, and cantElementosPerfil uses the same
// index, so these orders must stay in step. The lists have to be loaded before the grid is built,
// because the cells take their captions from them. Later changes go through addElemento, which
// updates the count first and then the matching cell.
void class_nave::cargarListaNombreDeElementos() {
  listasDeElementos.assign(kElementos.begin(), kElementos.end());
  listasDeElementosIdioma.clear();
  listasDeElementosDescripcion.clear();
  for (const char* clave : kElementos) {
    std::string k(clave);
    listasDeElementosIdioma.push_back(textoIdioma(k));
    // The first 8 characters of the key are replaced, so "elementoX" looks up
    // "elementoDescripcionX". A key shorter than 8 characters would make substr throw.
    listasDeElementosDescripcion.push_back(textoIdioma("elementoDescripcion" + k.substr(8)));
  }
}

void class_nave::construirMatrizElementos() {
  if (cantElementosPerfil.empty()) return;  // no carried profile: the grid stays empty
  GameObject* caja = buscar("cajaElementos");
  for (int i = 0; i < 5; ++i)
    for (int j = 0; j < 5; ++j) {
      size_t idx = static_cast<size_t>(i * TAM + j);
      // A profile shorter than the grid is allowed: the cells beyond its end show a count of 0.
      int cantidad = idx < cantElementosPerfil.size() ? cantElementosPerfil[idx] : 0;
      const std::string& nombre = idx < listasDeElementosIdioma.size() ? listasDeElementosIdioma[idx] : "";
      engine::Template t{"elementosCombinarTransparentes/imageElementos"};
      if (!caja || !engine::Resources::templateExists(t.path)) continue;
      GameObject* celda = escena::mundo().instantiateUnder(t, &caja->transform(), false);
      if (!celda) continue;
      // Columns are 80 apart and rows 85, going down: row 1, column 2 lies at (210, -135).
      celda->transform().setLocalPosition({50.0f + 80.0f * j, -50.0f - 85.0f * i, 0.0f});
      // A cell with no elements is hidden rather than left out, so child positions keep matching
      // element indexes for addElemento.
      celda->setActive(cantidad > 0);
      auto textos = celda->transform().children();
      if (!textos.empty()) ponerTexto(&textos[0]->gameObject(), engine::utf8DropFirst(nombre, 8));
      if (textos.size() > 1) ponerTexto(&textos[1]->gameObject(), std::to_string(cantidad));
      prepararCeldaElemento(*celda, idx, cantidad);
    }
}

// Expects the raw key from kElementos, not the translated name. A negative cantidad takes elements
// away.
void class_nave::addElemento(const std::string& elemento, int cantidad) {
  auto it = std::find(listasDeElementos.begin(), listasDeElementos.end(), elemento);
  if (it == listasDeElementos.end()) {
    engine::logWarning("class_nave: no element cell named \"", elemento, "\"");
    return;
  }
  size_t idx = static_cast<size_t>(it - listasDeElementos.begin());
  if (cantElementosPerfil.size() < listasDeElementos.size()) cantElementosPerfil.resize(listasDeElementos.size(), 0);
  // Added in 64 bits so that the sum cannot overflow, then held between 0 and the int maximum: 3
  // with -5 added gives 0.
  long long n = static_cast<long long>(cantElementosPerfil[idx]) + cantidad;
  cantElementosPerfil[idx] = static_cast<int>(std::clamp<long long>(n, 0, std::numeric_limits<int>::max()));
  // The grid cells sit under "cajaElementos" in element-index order.
  GameObject* caja = buscar("cajaElementos");
  // The count is already stored by now, so a stage without the grid still keeps the change.
  if (!caja || idx >= caja->transform().childCount()) return;
  GameObject& celda = caja->transform().child(idx)->gameObject();
  celda.setActive(cantElementosPerfil[idx] > 0);
  auto textos = celda.transform().children();
  if (textos.size() > 1) ponerTexto(&textos[1]->gameObject(), std::to_string(cantElementosPerfil[idx]));
  contarCeldaElemento(celda, cantElementosPerfil[idx]);
}
