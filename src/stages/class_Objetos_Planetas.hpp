/*
 * Declares a damageable prop whose handlers share one damage counter, one drop count and one
 * destroyed flag. Damage is counted upwards in contResistencia and compared with totalResistencia,
 * so raising the total makes the prop tougher. The setters for the total and the drop count take
 * effect up to the moment the death steps read them.
 */
#pragma once
// A surface prop or the landmark of the planet stage: takes damage from the
// weapons (only while the ship holds the flora relic) and, when destroyed,
// drops elements, coins or a burst of pickups chosen by its tag.
#include <string>

#include <glm/vec3.hpp>

#include "engine/engine.hpp"
#include "weapons/tabla_objetivos.hpp"

class class_nave;

// The engine drives it through Behaviour, and weapons reach it through objetivoDanable and
// recibirImpacto.
class class_Objetos_Planetas : public engine::Behaviour, public objetivoDanable {
 public:
  void start() override;
  void recibirImpacto(PuntoEntrada entrada, const Impacto& impacto) override;

  void validarStatusObjeto(engine::GameObject* disparo, const engine::Template& explosion, engine::Transform& t,
                           class_nave* objNave);
  void validarStatusBombazo(engine::GameObject* bomba, const engine::Template& explosion, engine::Transform& t,
                            class_nave* objNave);
  void validarStatusMisilazo(engine::GameObject* misil, const engine::Template& explosion, engine::Transform& t,
                             class_nave* objNave);
  void validarStatusObjetoSpecial(engine::GameObject* disparo, const engine::Template& explosion, engine::Transform& t,
                                  int quitarResistenciaSpecial);
  void validarStatusObjetoSpecialNoExtincion(engine::GameObject* disparo, const engine::Template& explosion,
                                             engine::Transform& t, int quitarResistenciaSpecial);
  const engine::Template& getExplosion() const { return explosion; }
  // One drop at the point.
  void darElemento(const glm::vec3& posicionElemento);
  void regresarObjeto(const std::string& nombre, const glm::vec3& posicionElemento);
  void regresarObjetoBajando(const std::string& nombre, const glm::vec3& posicionElemento);
  void animarExplotar(engine::GameObject* disparo);
  void quemonazoFuego(const glm::vec3& posicionCentrar);

  int TotalResistencia() const { return totalResistencia; }
  void TotalResistencia(int v) { totalResistencia = v; }
  void setCantidadElementosEntregar(int v) { cantidadElementosEntregar = v; }
  int getCantidadElementosEntregar() const { return cantidadElementosEntregar; }
  // True from the moment destruir runs, even while the engine object has yet to disappear.
  bool destruido() const { return destruido_; }

  engine::Template explosion;
  engine::Ref<engine::GameObject> quemonazo;
  engine::Template fuego;
  glm::vec3 anguloQuemonazo{0.0f};
  int tipoObjeto = 0;
  // Last name passed to regresarObjeto; coins do not change it.
  std::string nombreElemento;
  // While this is empty, the two special handlers ignore their hits.
  engine::Ref<class_nave> objNave;
  int totalResistencia = 10;
  // Starts at 1, not 0, so the first point of the total is already covered.
  int contResistencia = 1;
  // Used up by soltarVarias: it reads 0 once the drops are out.
  int cantidadElementosEntregar = 1;
  bool muertoConExtincion = false;

 private:
  void sumar(int d);
  void soltarVarias(const glm::vec3& p);
  void destruir(const char* registro);
  bool destruido_ = false;
};
