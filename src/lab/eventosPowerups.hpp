#pragma once
// A recipe row of a lab page: its row data, its kind and its tap, which fills
// the row into the confirm object and opens the yes/no dialog (craft and buy
// rows) or the specials dialog (special rows).
#include <string>

#include "engine/engine.hpp"
#include "engine/ui/widgets.hpp"
#include "lab/compra_rules.hpp"

class eventosPowerups : public engine::Behaviour {
 public:
  using Objeto = engine::Ref<engine::GameObject>;

  compra::DatosFila powerUpsAComprar = compra::datosVacios();
  std::string nombrePowerups;
  int cantidadElementosEnCuestion = 0;
  int idSpecialUps = -1;
  bool esMaterial = true;
  int tipo = 0;  // 1 craft, 2 buy
  std::string textcomprarpalabra;
  Objeto si, si3, dialogoSiNo, comprar, comprar3, aviso3, dialogoComprarSpecials, objetoIdioma;

  int IdSpecialUps() const { return idSpecialUps; }
  void IdSpecialUps(int v) { idSpecialUps = v; }

  void start() override;
  void getItemEvento();
  void comprarPowerUps();
  void inicializarVector() { powerUpsAComprar = compra::datosVacios(); }
  void tipoTextoMostrarEnCompra(int t) { tipo = t; }
  // The row's shown text (its upper-case name).
  std::string textoFila() const;
  // Finds the dialog objects (also before the first frame, for a tap that comes first).
  void buscarObjetos();

 private:
  bool buscados_ = false;
};
