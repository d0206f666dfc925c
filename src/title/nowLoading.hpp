#pragma once
// The loading scene's controller: decides from the carrier objects which scene
// comes next, loads it in the background with activation held, shows the
// progress, the loading dots and a tip every 10 s, offers the loading bonus
// (tap a planet picture for bombs or missiles) while a stage loads, and
// switches to the loaded scene when the player taps the continue object.
#include <string>
#include <vector>

#include "engine/engine.hpp"
#include "engine/ui/widgets.hpp"

class class_idiomas;

class nowLoading : public engine::Behaviour {
 public:
  int sceneToLoad = -1;
  std::vector<std::string> tipsEs, tipsEn;  // index-aligned, from resources/idiomas/consejos.json
  int tamanoTips = 0;
  float tiempoAparecer = 10.0f;
  int conteoPuntos = 3;
  bool aparecerBonus = true;
  float tiempoAparecerPlaneta = 3.0f;
  int vivosPorSegundos = 10;
  std::vector<engine::Ref<engine::GameObject>> imagenesPlanetas;
  int indice = 0;
  glm::vec3 v{0.0f};
  bool bonusDado = false;  // the picture shown now has granted its bonus

  engine::AsyncOperation* loading = nullptr;
  bool cargaTerminada = false;
  engine::Ref<engine::ui::Text> porcentajeCarga, textTips, letrasMenuMisiles, letrasMenuBombas, letrero;
  engine::Ref<engine::GameObject> menuscores;
  engine::Ref<class_idiomas> objIdioma;

  void start() override;
  void update() override;
  void fixedUpdate() override;

  // The continue object: lets the held load switch scenes.
  void quitarlaPantallaCarga();
  // A tap on the planet picture shown: bombs, missiles or nothing.
  void darBonus();
  void cargarNivelNumero(int n);
  void ocultarFlotante();
  // A new tip in the table's language ("es" or "en"; none for other codes).
  void mostrarTip();

 private:
  void empezarCarga();
  void aparecerPlaneta();
  void parquearPlanetas(float x);
};
