#pragma once
// The lab's pager: one of the five lab pages shows at a time, with the title
// "lab menu weapons N" and the page made the scroll view's content. The sell
// page (the element box in sell mode) takes the pages' place until a pager
// button brings them back.
#include <string>
#include <vector>

#include "engine/engine.hpp"
#include "engine/ui/widgets.hpp"

class controlaMenusWeaponsLab : public engine::Behaviour {
 public:
  int cantidadMenuslabs = 5;
  int menuActivo = 0;
  std::vector<engine::Ref<engine::GameObject>> vectorMenus;
  engine::Ref<engine::ui::Text> infoCombinatoriaPowerups;
  engine::Ref<engine::ui::Text> infoCashPowerups;
  engine::Ref<engine::ui::ScrollRect> scrollView;
  std::string nombrelabs;
  engine::Ref<engine::GameObject> paginaVender;  // the sell page (none: the lab sells nothing)

  void start() override;
  void menuAdelante();
  void menuAtras();
  void activarSiempreMenu1();
  // Shows the sell page in the pages' place, titled with the word "sell", its box repainted.
  void mostrarVender();
  bool vendiendo() const;

 private:
  void mostrarPagina(int indice);
  void ponerTitulo();
  // Back from the sell page to the pages (its sale dialog closed).
  void cerrarVender();
};
