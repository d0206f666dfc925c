#pragma once
// The lab confirm, on the yes buttons "si" (craft and buy rows) and "si3"
// (special rows): crafts a skill from elements, buys missiles or bombs by the
// pack and buys specials by a typed amount, within the money and the load
// capacity of the map carrier's ship profile. Every refusal is a notice with a
// message and a sound; nothing in the profile changes then.
#include <string>

#include "engine/engine.hpp"
#include "engine/ui/widgets.hpp"
#include "lab/compra_rules.hpp"

class itemsNave;
class class_idiomas;

class aceptarCompraPowerUps : public engine::Behaviour {
 public:
  using Objeto = engine::Ref<engine::GameObject>;
  using Etiqueta = engine::Ref<engine::ui::Text>;

  std::string itemAcomprarPowerups;
  compra::DatosFila powerUpsAComprar = compra::datosVacios();
  int idSpecialPowerups = -1;
  int cantidadElementosEnCuestion = 0;
  engine::Ref<itemsNave> objItemsNave;
  Etiqueta dineroRestante;
  Objeto objskillsPowerups;
  Etiqueta faltan, faltan3, faltan4, total3;
  Objeto aviso, aviso3, aviso4;
  Objeto dialogoSiNo, dialogoComprarSpecials, noExcederCapacidad;
  engine::Ref<engine::ui::InputField> entradaComprarElementos;
  int cantidadAComprar = 0;
  int64_t totalCantidadActual = 0;
  int capacidadLleva = 0;

  void start() override;

  // The row a tap hands over (text, row data, special index, pack size).
  void recibirFila(const std::string& texto, const compra::DatosFila& datos, int idSpecial, int cantidad);
  void siComprar();
  void obtenerTotal();
  void colocarCantidadElementosEnCuestion();
  void compraDeUnaLaVez(int cantidades);
  void noPuedesLLevarEsaCapacidad();
  void noPuedesLLevarEsaCapacidad2();
  void inicializarVector() { powerUpsAComprar = compra::datosVacios(); }
  void rellenarPavo();
  // The money label: the text cash, " : " and the profile's money.
  void mostrarDinero();

  itemsNave* perfil();
  // Finds the dialogs, notices and labels and hides the load notice, once:
  // at the start, or at the first row handed over when that comes first (the
  // specials dialog starts hidden). The row data starts empty.
  void preparar();

 private:
  std::string texto(const char* clave) const;
  void mostrarAviso(engine::GameObject* a, const Etiqueta& etiqueta, const std::string& mensaje);
  void fabricar(itemsNave& p);
  void comprar(itemsNave& p, int id, int precio);
  void comprarEspecial(itemsNave& p, int precio);
  // Reads the amount field: false (with the wrong-amount notice) for a wrong amount.
  bool leerCampo(bool avisar);
  bool preparado_ = false;
  bool pesoConocido_ = false;
  int pesoActual_ = 0;
};
