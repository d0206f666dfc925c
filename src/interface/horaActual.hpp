#pragma once
// The pause page's race clock: the `carrera` text followed by the local time
// "HH:mm:ss", refreshed at every whole second of game time (so it stands still
// while the game is paused).
#include <ctime>
#include <functional>
#include <string>

#include "engine/engine.hpp"

class horaActual : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> horaActualMenuPausa;  // its own label (this object when unset)
  std::string carrera;

  void start() override;
  void fixedUpdate() override;

  // "HH:mm:ss" of a local time.
  static std::string formato(const std::tm& t);
  // The local time; tests put a clock of their own.
  static inline std::function<std::tm()> reloj;
};
