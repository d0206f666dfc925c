#pragma once
// The graphics toggles of the galaxy map's options: each press hides (and the
// next shows again) the decorative objects of one tag. The objects are looked
// up once, at the first press of any toggle; nothing is stored.
#include <vector>

#include "engine/engine.hpp"

class menuOpciones : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::GameObject>> estrellas, sol, cabina, polvoCosmico, neblina;
  engine::Ref<engine::GameObject> pointer;
  // The state the next press sets.
  bool checkEstrellas = false, checkSol = false, checkCabina = false, checkPolvoCosmico = false,
       checkNeblina = false, checkPointer = false;
  bool primeraVezActivarObjetos = false;

  void revisaEstrellas();
  void revisaSol();
  void revisaPolvoCosmico();
  void revisaNeblina();
  void revisaCabina();
  void revisaPointer();
  void IrATestProcedural();

 private:
  void buscarObjetos();
  void cambiar(std::vector<engine::Ref<engine::GameObject>>& lista, bool& flag);
};
