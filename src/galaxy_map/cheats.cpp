/*
 * Matches the text of an input field against a code table built from the configuration and applies
 * the matched effect to the ship profile. A confirm runs activarTrucos, which needs a profile,
 * rebuilds the table, hands both to aplicar and lets the result choose the sound and whether the
 * field is emptied. An effect name has to stand both in kEfectos, which filters the table, and in
 * a branch of aplicar, which does the work.
 */
#include "galaxy_map/cheats.hpp"

#include <algorithm>
#include <limits>

#include "core/cuentas.hpp"
#include "core/escena.hpp"
#include "engine/audio.hpp"
#include "ship/itemsNave.hpp"
#include "ship/portadores.hpp"

namespace {

const char* const kEfectos[] = {"dinero", "misiles", "bombas", "maxTurbo", "capacidad", "elementos", "sinVidas",
                                "vidasLlenas"};

}  // namespace

// A missing file or list gives an empty table, so aplicar then refuses whatever is typed; a
// malformed entry drops only itself and the rest still load.
std::vector<cheats::Codigo> cheats::codigos() {
  std::vector<Codigo> out;
  const engine::Json* j = engine::Resources::json("config/trucos");
  if (!j || !j->is_object()) {
    engine::logWarning("the cheat codes (config/trucos.json) are missing or unreadable; the cheat field grants nothing");
    return out;
  }
  if (!j->contains("codigos") || !(*j)["codigos"].is_array()) return out;
  for (const auto& c : (*j)["codigos"]) {
    if (!c.is_object() || !c.contains("codigo") || !c["codigo"].is_string() || !c.contains("efecto") ||
        !c["efecto"].is_string()) {
      engine::logWarning("config/trucos.json: a code without \"codigo\" and \"efecto\" texts is skipped");
      continue;
    }
    // The amount stays 0 unless an integer is given, so an additive code without one is accepted
    // but adds nothing.
    Codigo k{c["codigo"].get<std::string>(), c["efecto"].get<std::string>(), 0};
    if (c.contains("cantidad") && c["cantidad"].is_number_integer()) {
      // Read as 64 bits first, so a number too large for int reaches cuentas::aInt whole.
      int64_t n = c["cantidad"].get<int64_t>();
      k.cantidad = cuentas::aInt(n);
    }
    if (std::find(std::begin(kEfectos), std::end(kEfectos), k.efecto) == std::end(kEfectos)) {
      engine::logWarning("config/trucos.json: unknown effect \"", k.efecto, "\" is skipped");
      continue;
    }
    out.push_back(std::move(k));
  }
  return out;
}

bool cheats::aplicar(const std::string& texto, itemsNave& p, const std::vector<Codigo>& tabla) {
  // With duplicate codes the first in the table wins. Empty text is refused even if an entry has
  // an empty code.
  auto it = std::find_if(tabla.begin(), tabla.end(), [&](const Codigo& c) { return c.codigo == texto; });
  if (texto.empty() || it == tabla.end()) return false;
  const std::string& e = it->efecto;
  const int n = it->cantidad;
  if (e == "dinero") {
    // Added in double and capped at the largest float, so the cast back cannot overflow.
    double d = static_cast<double>(p.Dinero()) + n;
    p.Dinero(static_cast<float>(std::min(d, static_cast<double>(std::numeric_limits<float>::max()))));
  } else if (e == "misiles") {
    p.Misiles(cuentas::sumarInt(p.Misiles(), n));
  } else if (e == "bombas") {
    p.Bombas(cuentas::sumarInt(p.Bombas(), n));
  } else if (e == "maxTurbo") {
    p.MAXTURBO = cuentas::sumarInt(p.MAXTURBO, n);
  } else if (e == "capacidad") {
    p.Capacidad(cuentas::sumarInt(p.Capacidad(), n));
  } else if (e == "elementos") {
    for (int& k : p.cantElementos) k = cuentas::sumarInt(k, n);
  } else if (e == "sinVidas") {
    // This effect and vidasLlenas set fixed values and ignore the amount.
    p.Vidas(0);
    p.Continues(0);
    p.Energia(0);
  } else if (e == "vidasLlenas") {
    p.Vidas(2);
    p.Continues(3);
    p.Energia(150);
  }
  return true;
}

void cheats::start() {
  pasarObjetosParametros = portadores::perfilMapa();
  if (engine::GameObject* o = escena::buscar("InputFieldCheat"))
    InputFieldCheat = o->getComponent<engine::ui::InputField>();
  // The order of the audio sources on the object matters: index 0 plays on acceptance, index 1 on
  // refusal. Clearing first keeps a repeated start from shifting them.
  AS.clear();
  for (auto* a : gameObject().getComponents<engine::AudioSource>()) AS.emplace_back(a);
}

void cheats::activarTrucos() {
  engine::ui::InputField* campo = InputFieldCheat.get();
  std::string texto = campo ? campo->text() : std::string();
  engine::logInfo("cheat: ", texto);
  // Tries again here in case start ran before the carrier could be found.
  if (!pasarObjetosParametros) pasarObjetosParametros = portadores::perfilMapa();
  itemsNave* perfil = pasarObjetosParametros.get();  // none on a scene without the map carrier: nothing granted
  bool hecho = perfil && aplicar(texto, *perfil, codigos());
  size_t sonido = hecho ? 0 : 1;
  if (hecho && campo) campo->setText("");
  if (sonido < AS.size())
    if (engine::AudioSource* a = AS[sonido].get()) a->play();
}

ENGINE_TYPE(cheats) {
  t.field("InputFieldCheat", &cheats::InputFieldCheat, engine::NotStored);
  t.op("activarTrucos", &cheats::activarTrucos);
}
