#pragma once
// The element sale dialog: the question for the element chosen in the sell
// box, the amount field with its running total, and the yes button that sells
// (money up, count down, the boxes repainted) or warns about a wrong amount.
#include <string>

#include "engine/engine.hpp"
#include "engine/ui/widgets.hpp"

class class_idiomas;
class itemsNave;

class venderElementos : public engine::Behaviour {
 public:
  engine::Ref<class_idiomas> objIdioma;
  engine::Ref<engine::ui::Text> vender, si, no, total;
  engine::Ref<itemsNave> objPasarParametros;
  engine::Ref<engine::ui::InputField> entradaVenderElementos;
  engine::Ref<engine::GameObject> CanvasAvisoVender;
  engine::Ref<engine::GameObject> infoCashPowerups2;  // the money label (updateCash)
  engine::Ref<engine::GameObject> aviso2;             // the warning

  void start() override;
  // The running total while the amount is typed.
  void getTotal();
  // The yes button: sells the amount typed, or shows why not.
  void validarVenderElementos();
  // Hides the warning.
  void quitarAviso();
  // The question for one element: "¿" + howsell + NAME + "?" in Spanish, without the "¿" otherwise.
  void preguntar(const std::string& nombreElemento);

 private:
  void iniciar();
  bool iniciado_ = false;
  std::string textoEntrada() const;
  int idElegido() const;
  void avisar(const std::string& texto);
  std::string t(const std::string& clave) const;
};
