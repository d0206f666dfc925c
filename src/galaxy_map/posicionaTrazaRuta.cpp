/*
 * Links the carried route to the current stage and moves its marker with the slider. `update`
 * polls: while `SL` is null, `ubicarMapPausa` calls `primerInicio`, which finds the stage's
 * objects and mirrors the line; later polls pass the slider value to the rules in `rutaEtapa`.
 * Once `metaFinal` is set, marker steps stop until the slider reference goes null. Visibility is
 * settled on each update, apart from that polling.
 */
#include "galaxy_map/posicionaTrazaRuta.hpp"

#include "core/datosEnEscenas.hpp"
#include "core/escena.hpp"
#include "engine/log.hpp"
#include "galaxy_map/ruta_etapa_rules.hpp"
#include "interface/ramdonColor2.hpp"
#include "ship/class_nave.hpp"

void posicionaTrazaRuta::update() {
  // Counts updates, not seconds: at 0.1 each, the 0.5 gap below is about five updates.
  timer += 0.1f;
  if (timer >= tiempoactualizarMapa) {
    tiempoactualizarMapa = timer + 0.5f;
    // A new scene (its slider gone) starts the marker again.
    if (metaFinal && !SL) metaFinal = false;
    if (!metaFinal) ubicarMapPausa();
    if (ramdonColor2* c = cambiarColorRamdon.get()) c->cambiarColores();
  }
  // `mapaPausa` is part of the condition because `mostrar` dereferences it without a test when
  // visible.
  mostrar(SL && objNave && objNave->pausaDelMenu() && mapaPausa);
}

void posicionaTrazaRuta::primerInicio() {
  engine::GameObject* slider = escena::buscar("Slider");
  // Leaving here keeps `SL` null, so the next poll searches again.
  if (!slider) return;
  if (class_nave* n = class_nave::deEscena(escena::conInactivos)) objNave = n;
  SL = slider->getComponent<engine::ui::Slider>();
  mapaPausa = escena::buscar("mapaPausa");
  puntoActual = escena::buscar("puntoActual");
  pasarObjetosParametros = escena::buscarTag("pasarObjetosParametros");
  if (!pasarObjetosParametros) pasarObjetosParametros = escena::buscar("pasarObjetosParametros");
  LR = gameObject().getComponent<engine::LineRenderer>();
  cambiarColorRamdon = gameObject().getComponent<ramdonColor2>();
  // The marker restarts with the new slider; an old slider value here would hold it back.
  cortesMultipleSlider = 0.0f;
  contadorMovimiento = 0.0f;
  metaFinal = false;
  posicionarRutaPausa();
}

void posicionaTrazaRuta::posicionarRutaPausa() {
  engine::LineRenderer* lr = LR.get();
  if (!lr) return;
  // Mirrored once per scene: the map's own points are kept, so a second stage
  // mirrors them again from the original instead of mirroring the mirror.
  if (lr->positions != puntosEspejados_ || puntosOriginales_.empty()) puntosOriginales_ = lr->positions;
  // This maximum only feeds the log; `espejar` finds its own.
  float maxX = -99999.0f;
  for (const glm::vec3& p : puntosOriginales_) maxX = std::max(maxX, p.x);
  engine::logInfo("max LR: ", maxX);
  puntosEspejados_ = rutaEtapa::espejar(puntosOriginales_);
  lr->setPositions(puntosEspejados_);
  colocarPuntoCentro(0);
}

void posicionaTrazaRuta::colocarPuntoCentro(int colocar) {
  engine::LineRenderer* lr = LR.get();
  engine::GameObject* p = puntoActual.get();
  // An index outside the line is ignored, so an empty line leaves the marker where it is.
  if (!lr || !p || colocar < 0 || colocar >= lr->positionCount()) return;
  p->transform().setLocalPosition(lr->getPosition(colocar));
}

void posicionaTrazaRuta::ubicarMapPausa() {
  if (!SL) {
    primerInicio();
    return;
  }
  class_nave* nave = objNave.get();
  engine::LineRenderer* lr = LR.get();
  if (!nave || !lr) return;
  // The asteroid stage: the marker stays.
  if (nave->mundoActual % 10 == 0 && nave->mundoActual <= 98) return;
  int longitud = 0;
  if (pasarObjetosParametros)
    if (auto* d = pasarObjetosParametros->getComponent<datosEnEscenas>()) longitud = d->longitudRuta;
  const float maximo = SL->maxValue();
  // A maximum of 100 and a route length of 4 give a share of 25; an unknown length gives 0.
  constanteCortes = longitud > 0 ? maximo / static_cast<float>(longitud) : 0.0f;
  contadorMovimiento = constanteCortes > 0.0f ? cortesMultipleSlider / constanteCortes : 0.0f;
  // The state goes through the rule by value and is copied back below; -1 means no move.
  rutaEtapa::Marcador m{cortesMultipleSlider, metaFinal, -1};
  m = rutaEtapa::pasoMarcador(m, SL->value(), maximo, longitud, lr->positionCount());
  cortesMultipleSlider = m.cortes;
  if (m.metaFinal && !metaFinal) engine::logInfo("metaFinal  : ", m.metaFinal);
  metaFinal = m.metaFinal;
  if (m.punto >= 0) colocarPuntoCentro(m.punto);
}

void posicionaTrazaRuta::mostrar(bool visible) {
  // Fetched here and not taken from `LR`, which is null until `primerInicio` succeeds, so the line
  // can be hidden before that.
  engine::LineRenderer* lr = gameObject().getComponent<engine::LineRenderer>();
  if (!lr) return;
  if (visible) {
    // Drawn in the anchor's space, where the marker walks too.
    lr->useWorldSpace = false;
    const engine::Transform& a = mapaPausa->transform();
    gameObject().transform().setPosition(a.position());
    gameObject().transform().setRotation(a.rotation());
    gameObject().transform().setLocalScale(a.lossyScale());
  }
  // Only the renderer is switched, so this object stays active and `update` keeps running.
  lr->enabled = visible;
  if (engine::GameObject* p = puntoActual.get())
    if (p->activeSelf() != visible) p->setActive(visible);
}

ENGINE_TYPE(posicionaTrazaRuta) {
  using P = posicionaTrazaRuta;
  t.field("tiempoactualizarMapa", &P::tiempoactualizarMapa, engine::NotStored);
  t.field("cortesMultipleSlider", &P::cortesMultipleSlider, engine::NotStored);
  t.field("metaFinal", &P::metaFinal, engine::NotStored);
  t.op("primerInicio", &P::primerInicio);
  t.op("posicionarRutaPausa", &P::posicionarRutaPausa);
  t.op("ubicarMapPausa", &P::ubicarMapPausa);
  t.op("colocarPuntoCentro", &P::colocarPuntoCentro);
}
