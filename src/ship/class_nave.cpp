/*
 * Connects the ship's state to what shows it or looks it up by name. The speed lives in
 * velocidadActual and is mirrored to and from the slider widget, while pintarEstatus() hands the
 * HUD a snapshot of the other figures. The score, money and experience setters also maintain the
 * figures derived from them, and a score past its threshold earns a continue. Captions come from
 * the text table found in the scene at each call. At the end, describir() gives the registry the
 * names of the fields and operations, so a new field or operation needs its own entry there.
 */
#include "ship/class_nave.hpp"
#include "engine/field_limits.hpp"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

#include "core/class_variables.hpp"
#include "core/escena.hpp"
#include "engine/audio.hpp"
#include "engine/log.hpp"
#include "engine/registry.hpp"
#include "engine/resources.hpp"
#include "engine/text.hpp"
#include "engine/ui/widgets.hpp"
#include "interface/class_idiomas.hpp"
#include "interface/menuPausa.hpp"
#include "interface/hudNave.hpp"
#include "interface/quemonazoResistencia.hpp"
#include "ship/class_nave_apoyo.hpp"

using engine::GameObject;
using engine::Ref;
using engine::Time;

// One string for the whole program, not one per ship, so its text outlives the stage that set it.
std::string class_nave::outputMessage;

using namespace nave_apoyo;

// Pushes the ship's speed range and value into the widget. An inverted range is turned round for
// the widget while the value stays at minValue: with minValue 20 and maxValue 10 the widget spans
// 10 to 20 and shows 20.
void class_nave::reflejarSlider() {
  if (!sliderVelocidad) return;
  // The widget keeps its value inside its range: the range first, then the value.
  float lo = std::min(velocidadActual.minValue, velocidadActual.maxValue);
  float hi = std::max(velocidadActual.minValue, velocidadActual.maxValue);
  // The maximum is set before the minimum so that a new minimum above the old maximum has room,
  // and again after it so that the range ends at hi whatever the minimum's setter did.
  sliderVelocidad->setMaxValue(hi);
  sliderVelocidad->setMinValue(lo);
  sliderVelocidad->setMaxValue(hi);
  // The value goes in without a notification, so mirroring the speed is not reported as a change
  // made on the widget.
  sliderVelocidad->setValueWithoutNotify(velocidadActual.valor());
}

// The opposite direction of reflejarSlider(): the widget's value overwrites the stored one. With
// no widget, or with an inverted range, the stored value is left alone and valor() alone decides
// the result.
float class_nave::velocidadDelSlider() {
  // The player may drag the widget: its value is the speed while its range holds.
  if (sliderVelocidad && velocidadActual.minValue <= velocidadActual.maxValue) {
    velocidadActual.value = sliderVelocidad->value();
  }
  return velocidadActual.valor();
}

float SliderVelocidad::valor() const {
  // std::clamp is undefined when its low bound exceeds its high one, so an inverted range must
  // leave here. In a valid range of 10 to 40, a value of 55 reads as 40.
  if (minValue > maxValue) return minValue;
  return std::clamp(value, minValue, maxValue);
}

class_nave::class_nave() = default;

// Searches the scene at each call and keeps nothing, so a changed table shows at the next call. A
// missing or inactive object, a missing component and an unknown key all give an empty string,
// which callers cannot tell apart.
std::string class_nave::textoIdioma(const std::string& clave) {
  GameObject* o = escena::buscar("objetoIdioma", escena::soloActivos);
  auto* tabla = o ? o->getComponent<class_idiomas>() : nullptr;
  if (!tabla) return {};
  const std::string* campo = tabla->campo(clave);
  return campo ? *campo : std::string{};
}

// ---- The stage's ship and its HUD ------------------------------------------------

class_nave* class_nave::deEscena(escena::Alcance alcance) {
  engine::GameObject* o = escena::buscarTag("nave", alcance);
  return o ? o->getComponent<class_nave>() : nullptr;
}

// Copies the values into a fresh EstadoHud at each call, so a figure added to that struct keeps
// its default until it is assigned here too. Without a HUD in the scene nothing happens.
void class_nave::pintarEstatus() {
  hudNave* hud = hudNave::deEscena();
  if (!hud) return;
  EstadoHud e;
  e.energia = energia;
  e.MAXENERGIA = MAXENERGIA;
  e.vidas = vidas;
  e.score = score;
  e.bombas = bombas;
  e.misiles = misiles;
  e.conteoTurbo = conteoTurbo;
  e.conteoShield = conteoShield;
  e.cantidadEnBotones = UImostrarCantidadEnBotones;
  e.experiencia = experiencia;
  e.nivels = nivels;
  e.proximoNivel = proximoNivel;
  e.continues = continues;
  e.Hit_critical = Hit_critical;
  e.suerte = suerte;
  e.totalDisparos = totalDisparos;
  e.MAXSHIELD = MAXSHIELD;
  e.MAXTURBO = MAXTURBO;
  e.MAXVELOCIDAD = MAXVELOCIDAD;
  e.Velocidad = Velocidad;
  e.muertos = muertos;
  e.mundoActual = mundoActual;
  e.dinero = dinero;
  hud->pintarEstatus(e);
}

void class_nave::setVelocidad(int a) {
  Velocidad = static_cast<float>(a);
  // The caption is made again only when the speed or its text-table entry changed.
  std::string entrada = textoIdioma("velocidadActual");
  // The speed is compared by its bit pattern, an exact test of whether the number changed.
  const uint32_t figura = std::bit_cast<uint32_t>(Velocidad);
  // The flag is needed for the first call: speed 0 with a missing table entry equals the initial
  // cached values, and without the flag the caption would stay empty.
  if (!velocidadHecha_ || figura != figuraVelocidad_ || entrada != entradaVelocidad_) {
    textoVelocidad_ = engine::toUpper(entrada) + " : " + engine::formatShortest(Velocidad);
    figuraVelocidad_ = figura;
    // The entry is moved into the cache only after the caption has been built from it, since the
    // move gives up its contents.
    entradaVelocidad_ = std::move(entrada);
    velocidadHecha_ = true;
  }
  // The label is written at each call, even when the cached caption is reused.
  ponerTexto(velocidadNave, textoVelocidad_);
}

// ---- Small accessors --------------------------------------------------------------

void class_nave::setScore(int a) {
  score = a;
  // One threshold is handled per call: a score that jumps past several earns one continue now, and
  // the next threshold is tested at the next call.
  if (a >= puntajeContinues) {
    // The threshold moves on from its old value before the reward. If it stayed put, each later
    // call with the same score would grant another continue.
    puntajeContinues = nave_rules::umbralContinue(puntajeContinues, CONST_PUNTAJE_CONTINUE);
    engine::logInfo("puntajeContinues: ", puntajeContinues);
    // The count stops at the largest int because signed overflow is undefined; the popup still
    // appears.
    if (continues < std::numeric_limits<int>::max()) ++continues;
    // On asteroid stages the popup is shifted by -150 and -50; elsewhere it has no offset.
    glm::vec3 offset = nave_rules::esEtapaAsteroides(mundoActual) ? glm::vec3(-150, -50, 0) : glm::vec3(0.0f);
    mostrarLevelUp(engine::toUpper(textoIdioma("continueUPs")), offset, kColorPopup, 35, true);
    engine::logInfo("+1 continue");
  }
}

void class_nave::setDinero(float v) {
  dinero = v;
  // The upper bound is the largest float below 2^31. The largest int would round up to 2^31 as a
  // float, and converting that back to int is undefined. Infinities and NaN give 0.
  dineroObtenido = std::isfinite(v) ? static_cast<int>(std::clamp(v, -2147483648.0f, 2147483520.0f)) : 0;
}

// Takes a float but stores only its whole part, with the same bounds as setDinero(); the fraction
// is lost.
void class_nave::setExpNivel(float v) {
  conteoExpNivel = std::isfinite(v) ? static_cast<int>(std::clamp(v, -2147483648.0f, 2147483520.0f)) : 0;
}

float class_nave::getPositionX() const { return posicionCuerpo().x; }
float class_nave::getPositionZ() const { return posicionCuerpo().z; }

int class_nave::totalPtsMaximoTrazadoRuta() const {
  // Without the variables object the limit falls back to 25.
  return variables ? variables->TotalPtsMaximoTrazadoRuta() : 25;
}

void class_nave::detenerNave() {
  direccionNave.x = 0.0f;
  direccionNave.z = 0.0f;
  // The body's vertical speed is taken from direccionNave.y, so only the motion in the x and z
  // plane stops.
  velocidadCuerpo = {0.0f, direccionNave.y, 0.0f};
}

// Fills shield, turbo and energy to their maximums whatever is left in them, not only when they
// are empty.
void class_nave::actualizarNivelesVacios() {
  conteoShield = MAXSHIELD;
  conteoTurbo = static_cast<float>(MAXTURBO);
  energia = MAXENERGIA;
}

// The body's position is the transform's own, with no separate copy, so colocarCuerpo() shows at
// once in getPositionX() and getPositionZ().
glm::vec3 class_nave::posicionCuerpo() const { return transform().position(); }
void class_nave::colocarCuerpo(const glm::vec3& p) { transform().setPosition(p); }

ENGINE_TYPE(class_nave) { class_nave::describir(t); }

// Being a member, it can name the private fields. Name and member pointer are given separately, so
// renaming a member in C++ does not change the name it is registered under.
void class_nave::describir(engine::TypeBuilder<class_nave>& t) {
  t.base<engine::Behaviour>();
  t.field("nivels", &class_nave::nivels);
  t.field("experiencia", &class_nave::experiencia);
  t.field("score", &class_nave::score);
  t.field("energia", &class_nave::energia);
  t.field("shield", &class_nave::shield);
  t.field("misiles", &class_nave::misiles);
  t.field("bombas", &class_nave::bombas);
  t.field("vidas", &class_nave::vidas);
  t.field("continues", &class_nave::continues);
  t.field("dinero", &class_nave::dinero);
  t.field("capacidad", &class_nave::capacidad);
  t.field("muertos", &class_nave::muertos);
  t.field("velocidadDisparos", &class_nave::velocidadDisparos);
  t.field("totalDisparos", &class_nave::totalDisparos);
  t.field("suerte", &class_nave::suerte);
  t.field("MAXSHIELD", &class_nave::MAXSHIELD);
  t.field("MAXVELOCIDAD", &class_nave::MAXVELOCIDAD);
  t.field("MAXTURBO", &class_nave::MAXTURBO);
  t.field("MAXENERGIA", &class_nave::MAXENERGIA);
  t.field("NEXTLEVEL", &class_nave::NEXTLEVEL);
  t.field("Velocidad", &class_nave::Velocidad);
  t.field("dificultad", &class_nave::dificultad);
  t.field("mundoActual", &class_nave::mundoActual);
  t.field("nombreHabilidades", &class_nave::nombreHabilidades);
  t.field("cantidadHabilidades", &class_nave::cantidadHabilidades);
  t.field("nombreEspeciales", &class_nave::nombreEspeciales);
  t.field("cantidadEspeciales", &class_nave::cantidadEspeciales);
  // Of these six relic flags, booldestruyeFloras and booldetienePlanetasGO are public and the
  // other four are private to the ship.
  t.field("boolconteoGolpesParedesMineral", &class_nave::boolconteoGolpesParedesMineral);
  t.field("booldestruyeFloras", &class_nave::booldestruyeFloras);
  t.field("booldetienePlanetasGO", &class_nave::booldetienePlanetasGO);
  t.field("boolquitaClimasGO", &class_nave::boolquitaClimasGO);
  t.field("boolnextFoes", &class_nave::boolnextFoes);
  t.field("boolUsarExtincion", &class_nave::boolUsarExtincion);
  // This is the live shield: getShield(), setShield() and the HUD use it, not the separate field
  // "shield".
  t.field("conteoShield", &class_nave::conteoShield);
  t.field("conteoTurbo", &class_nave::conteoTurbo);
  t.field("potenciaDisparo", &class_nave::potenciaDisparo);
  t.field("Hit_critical", &class_nave::Hit_critical);
  // The limit finds its field by type and field name as text, so both strings must change along
  // with the registered names.
  engine::limitField("class_nave", "Hit_critical", 0, 100000);
  t.field("quitarResistenciaBombazo", &class_nave::quitarResistenciaBombazo);
  t.field("quitarResistenciaMisilazo", &class_nave::quitarResistenciaMisilazo);
  t.field("proporcion_experiencia_alcanzada", &class_nave::proporcion_experiencia_alcanzada);
  t.field("energiaInicial_", &class_nave::energiaInicial_);
  t.field("frecuenciaDisparo", &class_nave::frecuenciaDisparo);
  t.field("frecuenciaBomba", &class_nave::frecuenciaBomba);
  t.field("tiempoAutoDestrucionBomba", &class_nave::tiempoAutoDestrucionBomba);
  t.field("frecuenciaMisil", &class_nave::frecuenciaMisil);
  t.field("segunderoTurbo", &class_nave::segunderoTurbo);
  t.field("tiempoInvencibilidad", &class_nave::tiempoInvencibilidad);
  t.field("contadorDetienePlanetas", &class_nave::contadorDetienePlanetas);
  t.field("deltaAterrizaje", &class_nave::deltaAterrizaje);
  // The fields from here to Limite are the ones set in the scene, registered with the NotStored
  // mark.
  t.field("disparo", &class_nave::disparo, engine::NotStored);
  t.field("explosion", &class_nave::explosion, engine::NotStored);
  t.field("cañonDisparo", &class_nave::cañonDisparo, engine::NotStored);
  t.field("toqueRelampago", &class_nave::toqueRelampago, engine::NotStored);
  t.field("toqueRelampago2", &class_nave::toqueRelampago2, engine::NotStored);
  t.field("objdestirarFuegoTurbina", &class_nave::objdestirarFuegoTurbina, engine::NotStored);
  t.field("velocidadTurbo", &class_nave::velocidadTurbo, engine::NotStored);
  t.field("segunderoTexto", &class_nave::segunderoTexto, engine::NotStored);
  t.field("Limite", &class_nave::Limite, engine::NotStored);
  t.op("detenerNave", &class_nave::detenerNave);
  t.op("lecturaArchivo", &class_nave::lecturaArchivo);
  t.op("arrastrar", &class_nave::arrastrar);
  t.op("revisarLLegadaAnimacion", &class_nave::revisarLLegadaAnimacion);
  t.op("llegadaAsteroidesPlaneta", &class_nave::llegadaAsteroidesPlaneta);
  t.op("colocarEnALturaNormal", &class_nave::colocarEnALturaNormal);
  t.op("mostrarTableroResumen", &class_nave::mostrarTableroResumen);
  t.op("limpiarStatusActualVariables", &class_nave::limpiarStatusActualVariables);
  t.op("llamadobotonobtenerItemsAleatoriosMenuLLegada", &class_nave::llamadobotonobtenerItemsAleatoriosMenuLLegada);
  t.op("playTurboSalidaPlaneta", &class_nave::playTurboSalidaPlaneta);
  t.op("actualizarNivelesVacios", &class_nave::actualizarNivelesVacios);
  t.op("estirarTurbo", &class_nave::estirarTurbo);
  t.op("desestirarTurbo", &class_nave::desestirarTurbo);
  t.op("validarJoystick", &class_nave::validarJoystick);
  t.op("validarLeer", &class_nave::validarLeer);
  t.op("animarExplotar", &class_nave::animarExplotar);
  t.op("volverInvencible", &class_nave::volverInvencible);
  // Unlike the other operations registered here, this one takes an argument, an int.
  t.op("verficiarGameOver", &class_nave::verficiarGameOver);
  t.op("calibrarNivelActualBase", &class_nave::calibrarNivelActualBase);
  t.op("habilitarSkillsExternamente", &class_nave::habilitarSkillsExternamente);
  t.op("validarReliquias", &class_nave::validarReliquias);
  t.op("validarBooleanosReliquias", &class_nave::validarBooleanosReliquias);
  t.op("ajustarUImostrarCantidadEnBotones", &class_nave::ajustarUImostrarCantidadEnBotones);
  t.op("ajustarConteoGolpes", &class_nave::ajustarConteoGolpes);
  t.op("ajustardestruyeFlora", &class_nave::ajustardestruyeFlora);
  t.op("ajustarPowerUp1NextFoe", &class_nave::ajustarPowerUp1NextFoe);
  t.op("ajustarPowerUp5DetienePlanetas", &class_nave::ajustarPowerUp5DetienePlanetas);
  t.op("ajustarPowerUp6quitaClimas", &class_nave::ajustarPowerUp6quitaClimas);
  t.op("continuarMundo", &class_nave::continuarMundo);
  t.op("continuarMundoII", &class_nave::continuarMundoII);
  t.op("rechazarContinuar", &class_nave::rechazarContinuar);
  t.op("mostrarVideoPremio", &class_nave::mostrarVideoPremio);
  t.op("regresarAEspacioConTodosLosItems", &class_nave::regresarAEspacioConTodosLosItems);
  t.op("pasarValoresNaveAlsiguienteNivel", &class_nave::pasarValoresNaveAlsiguienteNivel);
  t.op("pasarValoresNaveAlsiguienteMenuPrincipal", &class_nave::pasarValoresNaveAlsiguienteMenuPrincipal);
  t.op("guardarEstadoDeItems", &class_nave::guardarEstadoDeItems);
  t.op("cargarEstadoDeItems", &class_nave::cargarEstadoDeItems);
  t.op("borrarTodosEstadoDeItems", &class_nave::borrarTodosEstadoDeItems);
}
