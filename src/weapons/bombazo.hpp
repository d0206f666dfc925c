#pragma once
// The ship's bomb: waits where it was dropped and blasts the first target that
// runs into it. With both expansion skills it carries eight fragments, switched
// off, that fly outward when the bomb ends untouched (its lifetime ran out).
#include <array>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/object.hpp"
#include "engine/physics/collider.hpp"

class class_nave;
class class_variables;
class fragmentoBomba;

class bombazo : public engine::Behaviour {
 public:
  void awake() override;
  void start() override;
  void onTriggerEnter(engine::Collider& otro) override { alTocar(otro.gameObject()); }
  void onDestroy() override;

  // A contact with another object (the trigger contact calls it).
  void alTocar(engine::GameObject& otro);
  // The bomb's end after a hit: the number, the fire effect, and it is destroyed.
  void terminar();
  // Releases the fragments that still exist (switches them on).
  void soltarFragmentos();

  // Fragment directions (x, z), in list order.
  static constexpr std::array<glm::vec2, 8> kDirecciones{{{0, 1}, {0, -1}, {-1, 0}, {1, 0}, {1, 1}, {1, -1}, {-1, 1},
                                                          {-1, -1}}};
  static constexpr float kEscalaExpansiva = 7.0f;
  // The number a blast shows: three times the bomb damage.
  static int numeroBombazo(int quitarResistenciaBombazo);

  engine::Ref<class_nave> obj_Nave;
  engine::Ref<class_variables> variables;
  bool alguienMeToco = false;
  std::vector<engine::Ref<fragmentoBomba>> fragmentos;

 private:
  bool conFragmentos() const;
};
