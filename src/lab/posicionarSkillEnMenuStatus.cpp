/*
 * Applies the stored scale, then the stored local position, to the object's transform when
 * `posicionarEnStats` is invoked.
 */
#include "lab/posicionarSkillEnMenuStatus.hpp"

void posicionarSkillEnMenuStatus::posicionarEnStats() {
  transform().setLocalScale(vec);
  transform().setLocalPosition(pos);
}

ENGINE_TYPE(posicionarSkillEnMenuStatus) {
  t.field("pos", &posicionarSkillEnMenuStatus::pos);
  t.op("posicionarEnStats", &posicionarSkillEnMenuStatus::posicionarEnStats);
}
