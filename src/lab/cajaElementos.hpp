#pragma once
// An element box: a 5 x 5 grid of element cells in element-index order, each
// with the element's icon, short name and count, shown only while the count
// is above 0. Mode 0 describes an element on a tap, mode 1 opens its sale.
#include <array>
#include <string>
#include <vector>

#include "engine/engine.hpp"
#include "ship/itemsNave.hpp"

class class_elementos;
class class_idiomas;

// The record of one cell of the box.
struct registroElemento {
  int x = 0, y = 0;
  int id = 0;
  int orden = -1;
  std::string nombre;  // the element key
  std::string descripcion;
  int cantidadElmentos = 0;
  engine::Ref<engine::GameObject> elementoQuimico;  // the cell's object
};

class cajaElementos : public engine::Behaviour, public vistaCajaElementos {
 public:
  static constexpr int LADO = 5;
  using Matriz = std::array<std::array<registroElemento, LADO>, LADO>;

  std::vector<std::string> listasDeElementos, listasDeElementosIdioma, listasDeElementosDescripcion;
  std::string menuOpcionesGraficas;  // the object that parents the cells
  int horizontal = 0, vertical = 0;  // the top-left cell
  int tipoCaja = 0;                  // 0 describe, 1 sell
  engine::Ref<class_idiomas> objIdioma;
  engine::Ref<itemsNave> objItemsNave;

  Matriz& MatrixElementos() { return matrixElementos; }
  const Matriz& MatrixElementos() const { return matrixElementos; }
  void MatrixElementos(const Matriz& m) { matrixElementos = m; }

  void start() override;
  void tipoSeleccionCaja(int tipoCajax) { tipoCaja = tipoCajax; }
  // Shows every cell whose count is above 0 and hides the others.
  void mostrarElementos();
  // One more of the element with that key.
  void addElemento(const std::string& elemento);
  // The profile's repaint of one cell.
  void mostrarCeldaElemento(int i, int j, int cantidad) override;
  // The cell object of element k (null outside the grid or before the box is built).
  engine::GameObject* celda(int k) const;

 private:
  void construir();
  void pintarCantidad(registroElemento& r);
  Matriz matrixElementos{};
  bool construida_ = false;
};
