#include "interface/hudNave.hpp"

#include <cmath>
#include <cstdio>

#include "core/escena.hpp"
#include "engine/text.hpp"
#include "engine/ui/widgets.hpp"
#include "engine/world.hpp"
#include "interface/class_idiomas.hpp"

namespace {

using escena::ponerTexto;

std::string sinDecimales(float v) {
  if (!std::isfinite(v)) return "0";
  char b[64];
  std::snprintf(b, sizeof b, "%.0f", static_cast<double>(v));
  return b;
}

// A text-table entry on "objetoIdioma" ("" when missing).
std::string textoTabla(const std::string& clave) {
  engine::GameObject* o = escena::buscar("objetoIdioma");
  auto* tabla = o ? o->getComponent<class_idiomas>() : nullptr;
  const std::string* campo = tabla ? tabla->campo(clave) : nullptr;
  return campo ? *campo : std::string{};
}

}  // namespace

std::string hudNave::general(float v) { return engine::formatShortest(v); }

std::string hudNave::regresarMundo(int mundo) {
  std::string s = std::to_string(mundo);
  s.insert(s.size() - 1, 1, '-');  // one char: GCC 12 -Wrestrict misreads the string form here
  return s;
}

bool hudNave::energiaBaja(int energia, int MAXENERGIA, int vidas) {
  return !(static_cast<double>(energia) > static_cast<double>(MAXENERGIA) * 0.3 || vidas < 0);
}

hudNave::Lineas hudNave::lineas(const EstadoHud& e, bool conIdioma, std::string (*texto)(const std::string&)) {
  Lineas l;
  l.emplace_back("Energia", "E: " + std::to_string(e.energia));
  l.emplace_back("Vida", "L: " + std::to_string(e.vidas));
  l.emplace_back("Score", "S: " + std::to_string(e.score));
  l.emplace_back("Bombas", "B:" + std::to_string(e.bombas));
  l.emplace_back("Misiles", "M:" + std::to_string(e.misiles));
  l.emplace_back("Turbo", "T:" + general(e.conteoTurbo));
  l.emplace_back("Escudo", "A:" + std::to_string(e.conteoShield));
  l.emplace_back("MisilesMarcador", e.cantidadEnBotones ? std::to_string(e.misiles) : "");
  l.emplace_back("TurboMarcador", e.cantidadEnBotones ? sinDecimales(e.conteoTurbo) : "");
  l.emplace_back("BombaMarcador", e.cantidadEnBotones ? std::to_string(e.bombas) : "");
  if (!conIdioma || !texto) return l;
  auto up = [&](const char* k) { return engine::toUpper(texto(k)) + " : "; };
  l.emplace_back("Experiencia", engine::toUpper("Exp : ") + std::to_string(e.experiencia));
  l.emplace_back("Nivel", up("nivel") + std::to_string(e.nivels));
  l.emplace_back("ProxNivel", up("nextNivel") + std::to_string(e.proximoNivel));
  l.emplace_back("continuando", up("continuar") + std::to_string(e.continues));
  long long critico = 2LL * e.Hit_critical;
  l.emplace_back("HitCritical", up("critical") + std::to_string(critico) + " %");
  l.emplace_back("suerte", up("suerte") + std::to_string(e.suerte) + " %");
  l.emplace_back("maxDisparos", up("maxDisparos") + std::to_string(e.totalDisparos));
  l.emplace_back("maxshield", up("maxEscudo") + std::to_string(e.MAXSHIELD));
  l.emplace_back("maxturbo", up("maxTurbo") + std::to_string(e.MAXTURBO));
  l.emplace_back("Maxvelocidad", up("maxSpeed") + std::to_string(e.MAXVELOCIDAD));
  l.emplace_back("velocidad", up("velocidad") + general(e.Velocidad));
  l.emplace_back("kills", up("kills") + std::to_string(e.muertos));
  l.emplace_back("mundo", up("mundo") + regresarMundo(e.mundoActual));
  l.emplace_back("dinero", up("cash") + general(e.dinero));
  // The speed-control caption ends the frame with its number, as the pause menu's speed update writes it.
  l.emplace_back("velocidad", up("velocidadActual") + general(e.Velocidad));
  return l;
}

engine::GameObject* hudNave::etiqueta(const std::string& nombre) {
  for (auto& [n, r] : etiquetas_)
    if (n == nombre) return r.get();
  engine::GameObject* o = escena::buscar(nombre);
  etiquetas_.emplace_back(nombre, o);
  return o;
}

void hudNave::start() { chispas_ = escena::buscar("chispass"); }

void hudNave::pintarEnergia(const EstadoHud& e) {
  engine::GameObject* o = etiqueta("Energia");
  auto* t = o ? o->getComponent<engine::ui::Text>() : nullptr;
  if (!energiaBaja(e.energia, e.MAXENERGIA, e.vidas)) {
    if (chispas_) chispas_->setActive(false);
    if (t) t->color = engine::colors::white;
  } else {
    if (chispas_) chispas_->setActive(true);
    float ahora = engine::Time::timef();
    if (ahora > tiempoBlink) {
      tiempoBlink = ahora + 0.05f;
      if (t) t->color = colorTextEnergiaActual == 1   ? engine::colors::red
                        : colorTextEnergiaActual == 2 ? engine::colors::yellow
                                                      : engine::colors::blue;
      colorTextEnergiaActual = colorTextEnergiaActual % 3 + 1;
    }
  }
}

void hudNave::pintarEstatus(const EstadoHud& e) {
  pintarEnergia(e);
  engine::GameObject* tabla = escena::buscar("objetoIdioma");
  for (auto& [nombre, texto] : lineas(e, tabla != nullptr, &textoTabla)) ponerTexto(etiqueta(nombre), texto);
  // The invincibility caption shows with the invincibility percentage.
  if (engine::GameObject* rec = etiqueta("recuperacionInvencibilidad"))
    if (engine::GameObject* et = etiqueta("etiqueta_invencible")) et->setActive(rec->activeSelf());
}

hudNave* hudNave::deEscena() {
  if (!escena::hayMundo()) return nullptr;
  engine::GameObject* o = escena::buscar("CanvasHUD");
  return o ? o->getComponent<hudNave>() : nullptr;
}

ENGINE_TYPE(hudNave) {
  t.field("colorTextEnergiaActual", &hudNave::colorTextEnergiaActual);
  t.field("tiempoBlink", &hudNave::tiempoBlink);
}
