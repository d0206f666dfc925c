#pragma once
// A lab page ("contenidoPowerupsComb" + its number): reads the element and
// recipe tables in the stored language and builds one tappable row per recipe
// row of its table, each with an icon, a quantity and a name per good.
#include <string>
#include <vector>

#include "engine/engine.hpp"
#include "lab/tablas_lab.hpp"

class itemsNave;

class leerItemsLabxlsx : public engine::Behaviour {
 public:
  int numeroPanelCargarElementos = -1;  // the page number 1 to 5
  std::string idiomaSeleccionado = "-1";
  int numeroQueComienzaNumeros = 2;
  tablas::TablasLab tablas;
  std::vector<std::string> nombrePowerUpsVector = std::vector<std::string>(50);
  engine::Ref<itemsNave> objItemsNave;

  const std::string& IdiomaSeleccionado() const { return idiomaSeleccionado; }
  const std::vector<std::string>& NombrePowerUpsVector() const { return nombrePowerUpsVector; }

  void start() override;
  void cargarIdiomaDeArchivo();
  void cargarItems();
  // The recipe grid of lab page i (1 to 5); any other value gives the
  // element-name grid.
  tablas::Rejilla regresarVectordeCombinatoria(int i) const;
  // Builds the page again on the next frame (its old rows go): for a page whose
  // tables or language changed.
  void delayCarga();
  void update() override;
  // Builds the rows of a recipe grid under a parent object.
  void agregarPowerUpsLista(const tablas::Rejilla& rejilla, engine::GameObject* objetoPadre);
  // The row objects built so far, in row order.
  const std::vector<engine::Ref<engine::GameObject>>& filas() const { return filas_; }

 private:
  void ajustarAlto(engine::GameObject& pagina, int filas);
  std::vector<engine::Ref<engine::GameObject>> filas_;
  bool cargada_ = false;
  bool recargar_ = false;
};
