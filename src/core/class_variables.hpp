#pragma once
// The per-scene tuning object: enemy speed, passes, toughness, ramming factor
// and missile flight. None of its values comes from a scene: the constructor
// sets only the enemy count, the creation step (awake) sets the rest.
#include <string>

#include "engine/object.hpp"

class class_variables : public engine::Behaviour {
 public:
  class_variables();
  void awake() override;

  float ENEMIGO_SPEED() const { return eNEMIGO_SPEED; }
  void ENEMIGO_SPEED(float v) { eNEMIGO_SPEED = v; }
  int PasadasEnemigas() const { return pasadasEnemigas; }
  void PasadasEnemigas(int v) { pasadasEnemigas = v; }
  int GolpeDuro() const { return golpeDuro; }
  void GolpeDuro(int v) { golpeDuro = v; }
  int ResistenciaBombazo() const { return resistenciaBombazo; }
  void ResistenciaBombazo(int v) { resistenciaBombazo = v; }
  int ResistenciaEnemigos() const { return resistenciaEnemigos; }
  void ResistenciaEnemigos(int v) { resistenciaEnemigos = v; }
  int QuitarResistenciaMisilazo() const { return quitarResistenciaMisilazo; }
  void QuitarResistenciaMisilazo(int v) { quitarResistenciaMisilazo = v; }
  int QuitarResistenciaBombazo() const { return quitarResistenciaBombazo; }
  void QuitarResistenciaBombazo(int v) { quitarResistenciaBombazo = v; }
  float VelocidadMisil() const { return velocidadMisil; }
  void VelocidadMisil(float v) { velocidadMisil = v; }
  float TiempoAutoDestrucionMisil() const { return tiempoAutoDestrucionMisil; }
  void TiempoAutoDestrucionMisil(float v) { tiempoAutoDestrucionMisil = v; }
  const std::string& Retorno() const { return retorno; }
  void Retorno(const std::string& v) { retorno = v; }
  int TotalPtsMaximoTrazadoRuta() const { return totalPtsMaximoTrazadoRuta; }
  int TotalEnemigosExistentes() const { return totalEnemigosExistentes; }
  void TotalEnemigosExistentes(int v) { totalEnemigosExistentes = v; }

  // The scene instance on the object "class_variables" (null when the scene has none).
  static class_variables* deEscena();

 private:
  float eNEMIGO_SPEED = 0.0f;
  int pasadasEnemigas = 0;
  int golpeDuro = 0;
  int resistenciaBombazo = 0;
  int resistenciaEnemigos = 0;
  int quitarResistenciaMisilazo = 0;
  int quitarResistenciaBombazo = 0;
  float velocidadMisil = 0.0f;
  float tiempoAutoDestrucionMisil = 0.0f;
  std::string retorno;
  static constexpr int totalPtsMaximoTrazadoRuta = 25;
  int totalEnemigosExistentes = 0;
};
