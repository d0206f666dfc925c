#pragma once
// The lab's pager: one of the five lab pages shows at a time, with the title
// "lab menu weapons N" and the page made the scroll view's content.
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

  void start() override;
  void menuAdelante();
  void menuAtras();
  void activarSiempreMenu1();

 private:
  void mostrarPagina(int indice);
  void ponerTitulo();
};
