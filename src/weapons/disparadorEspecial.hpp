#pragma once
// The special trigger: the one contact routine every damaging special object
// runs. A rate limit lets one contact through per opening; the tag of what it
// touched then picks the action (enemy shots and boss projectiles are wiped out,
// targets take the special's damage through the target tag table, the boss head
// takes a small fixed damage and imposes a long wait, the boss body ends the
// special). The specials differ only in `ReglasEspecial`.
#include <glm/vec3.hpp>

#include "core/agitarCamara.hpp"
#include "engine/engine.hpp"
#include "engine/physics/collider.hpp"
#include "weapons/tabla_objetivos.hpp"

class class_nave;

// What a special does at the body hit after the "fuegoGrande" effect.
enum class FinCuerpoEspecial {
  Ninguno,        // nothing more (the Enigma family)
  AutoDestruir,   // destroy the nearest `autoDestruir` carrier up the hierarchy
  Desactivar,     // switch off the nearest `autoDesactivarSpecial` carrier up the hierarchy
};

// How one special's trigger differs from the plain form.
struct ReglasEspecial {
  float esperaReinicio = 0.01f;  // the wait set after each opening
  bool reiniciarEspera = true;   // false: the wait left by the last hit stays (the pulse)
  int danoCabezaBoss = 3;        // < 0: the special's element code (the Enigma family)
  float esperaCabezaBoss = 1.0f;
  bool doblarDebilidad = true;   // double the damage against a matching enemy weakness
  FinCuerpoEspecial finCuerpo = FinCuerpoEspecial::AutoDestruir;
  // The target tag table's column: Arma::Extincion also hits flora and wipes out
  // the ship's own shots, missiles and coins.
  Arma arma = Arma::Especial;
  bool aguijonConLanzador = false;  // the "aguijon" goes only when it carries `lanzarAguijon` (Enigma)
};

// What one contact did.
enum class ContactoEspecial {
  Cerrado,     // the rate limit ignored it
  SinEfecto,   // it took the opening but its tag is not handled
  Manejado,    // a target, a boss part, an enemy shot or a boss projectile was handled
};

class disparadorEspecial : public engine::Behaviour {
 public:
  void start() override;
  void onTriggerEnter(engine::Collider& c) override { colisiones(c.gameObject()); }
  void onTriggerStay(engine::Collider& c) override { colisiones(c.gameObject()); }
  void onTriggerExit(engine::Collider& c) override { colisiones(c.gameObject()); }

  // The special trigger for one collider's object.
  ContactoEspecial colisiones(engine::GameObject& otro);
  // `totalQuitarSpecial` doubled (saturating) when the two codes are equal.
  int verificarDebilidadEnemigo(int debilContra, int hechoDe) const;
  // The damage the boss head takes from one hit.
  int danoCabezaBoss() const;
  void validarDisparoJugador() {}
  // The shaking specials: save the main camera's position before the first
  // frame, then one shake step per physics step (the shared camera shake).
  void guardarCamara();
  void shakeCamara(float tiempo);

  int EspecialHechoDe() const { return especialHechoDe; }
  void EspecialHechoDe(int v) { especialHechoDe = v; }
  int TotalQuitarSpecial() const { return totalQuitarSpecial; }
  void TotalQuitarSpecial(int v) { totalQuitarSpecial = v; }

  engine::Ref<class_nave> obj_Nave;
  int totalQuitarSpecial = 99;
  int especialHechoDe = 0;
  float tiempoRefrescar = 0.0f;
  float ralentizarTiempo = 0.0f;
  bool destruyeTerrenos = false;
  float deltaPasos = 0.5f;
  ReglasEspecial reglas;
  engine::Ref<engine::GameObject> m_MainCamera;
  AgitarCamara agitador;  // conteo, vectorCamara, vectorCamaraAntes

 protected:
  void buscarNave();
  // The body-hit end of this special.
  void finPorCuerpo();
};
