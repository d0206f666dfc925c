#pragma once
// One cell of an element box: the element's icon, its short name and the
// count owned. A tap shows the element's description (describe box) or opens
// the sale dialog for it (sell box).
#include <string>

#include "engine/engine.hpp"
#include "engine/ui/widgets.hpp"

class class_idiomas;
class itemsNave;

class class_elementos : public engine::Behaviour {
 public:
  int x = 0, y = 0;
  int id = 0;  // element index
  int orden = -1;
  std::string nombre;  // the shown name
  std::string descripcion;
  int cantidadElmentos = 0;  // count owned
  engine::Ref<engine::ui::Text> textoNombre, textoCantidad, info;
  engine::Ref<engine::GameObject> elementoQuimico;  // the cell's own object
  engine::Ref<class_idiomas> objIdioma;
  engine::Ref<itemsNave> objPasarParametros;
  engine::Ref<engine::GameObject> infoCanvasElementos;  // the description canvas (optional)
  engine::Ref<engine::ui::Image> estaImagen;            // the cell's image
  engine::Ref<engine::ui::Image> elementoQuimicoImagen;  // the description's icon (optional)
  engine::Ref<engine::GameObject> avisoVender;           // the sale dialog

  void awake() override;
  void start() override;
  // Describe tap: "INFO : " + the description on the label "info".
  void getDescripcion();
  // Sell tap: the count owned on "info", the dialog's question, the element chosen, the dialog shown.
  void getVenta();

 private:
  void buscarReferencias();
};
