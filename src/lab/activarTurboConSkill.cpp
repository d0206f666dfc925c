/*
 * Polls the ship's profile for the skill and moves its own object accordingly, rather than waiting
 * to be told of a purchase. awake keeps the home position, start finds the profile, and
 * fixedUpdate does the looking. Once activado is set, the polling ends and nothing here parks the
 * object again.
 */
#include "lab/activarTurboConSkill.hpp"

#include "lab/habilidades_rules.hpp"
#include "ship/itemsNave.hpp"
#include "ship/portadores.hpp"

void activarTurboConSkill::awake() { posicionInicial = transform().position(); }

void activarTurboConSkill::start() {
  if (!objitemsNave) objitemsNave = portadores::perfilMapa();
}

bool activarTurboConSkill::encontrarHabilidad(const std::string& skills) {
  const itemsNave* perfil = objitemsNave.get();
  // A missing profile counts as not owning the skill.
  return perfil && habilidades::tieneHabilidad(*perfil, skills);
}

bool activarTurboConSkill::activarSkills(const std::string& skills) { return encontrarHabilidad(skills); }

void activarTurboConSkill::fixedUpdate() {
  if (activado) return;
  const float ahora = engine::Time::timef();
  // With siguienteRevision at 0 the first look is immediate; one at 12.3 s allows the next after
  // 13.3 s.
  if (!(ahora > siguienteRevision)) return;
  siguienteRevision = ahora + 1.0f;
  if (activarSkills("TURBO I")) {
    transform().setPosition(posicionInicial);
    activado = true;
    if (engine::GameObject* a = ayudaSinTurbo.get()) a->setActive(false);
    if (engine::GameObject* a = ayudaConTurbo.get()) a->setActive(true);
  } else {
    transform().setPosition({10000.0f, 0.0f, 10000.0f});
  }
}

ENGINE_TYPE(activarTurboConSkill) {
  t.field("activado", &activarTurboConSkill::activado);
  t.field("ayudaSinTurbo", &activarTurboConSkill::ayudaSinTurbo, engine::NotStored);
  t.field("ayudaConTurbo", &activarTurboConSkill::ayudaConTurbo, engine::NotStored);
}
