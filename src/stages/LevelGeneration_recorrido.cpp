// The planet stage's run: the part of LevelGeneration that acts on every
// physics step once the world has been scaled.
#include <cmath>

#include "engine/render/renderers.hpp"
#include "core/escena.hpp"
#include "interface/menuPausa.hpp"
#include "interface/musicas.hpp"
#include "ship/class_nave.hpp"
#include "stages/LevelGeneration.hpp"
#include "stages/etapas_rules.hpp"

using engine::GameObject;

// Physics step of the run, in a fixed order: weather, stop-planets, tile step, progress slider,
// landing stops. The order matters because the slider reads where the tile step left the last
// tile, and the stops read the slider. Once todasLasTejas is empty the whole step returns here, so
// weather, recycled tiles and slider stand still too.
void LevelGeneration::fixedUpdate() {
  class_nave* nave = objNave.get();
  if ((nave && nave->GameOver()) || borrandoTodo || !mundoCreado || todasLasTejas.empty()) return;
  const float ahora = engine::Time::timef();
  // Weather removal and its countdown.
  if (nave && nave->powerUps6) {
    nave->gastarQuitaClimas();
    quitarClima();
  }
  if (quitarContadorClima) conteoQuitarClima();
  // Weather cycle: off 5 s, on 10 s.
  if (!especialQuitarClima && ahora > tiempoClima) {
    // climaActivado still holds the state being left: true means the weather goes off now, so the
    // next change comes 5 s later; false means it comes on and lasts 10 s.
    tiempoClima = ahora + (climaActivado ? 5.0f : 10.0f);
    ajustarClimaMundo(!climaActivado);
    climaActivado = !climaActivado;
  }
  // Stop-planets: the stage stands still, the countdown moves once a second.
  if (nave && nave->detienePlanetasActivo()) {
    if (engine::Time::isMultipleOf(1.0)) {
      const etapas::PasoDetiene p = etapas::pasoDetienePlanetas(nave->ajustarContadorDetienePlanetas(), contadorDetienePlanetas);
      if (conteoDetienePlanetas) conteoDetienePlanetas->setText(engine::formatShortest(p.mostrado));
      contadorDetienePlanetas = p.contador;
      if (p.termina) {
        nave->terminarDetienePlanetas();
        // The music the ship slowed down (the world's or the boss's) gets its pitch back.
        if (menuPausa* menu = menuPausa::deCamara())
          if (engine::AudioSource* m = menu->fuenteMusica()) mundoMusica = m;
        if (mundoMusica) mundoMusica->pitch = 1.0f;
        if (conteoDetienePlanetas) conteoDetienePlanetas->setText("");
      }
    }
    // Leaving here skips the tile step, the slider and the stops, while the weather code above
    // keeps running during a stop.
    return;
  }
  // Tile step.
  if (!tope && ahora + 1e-4f >= velocidadTiempoValidado) {
    // The next due time uses the interval worked out on the previous tile step; the new one below
    // takes effect a step later, so a change of turbo shows with that delay.
    velocidadTiempoValidado = ahora + velocidadTiempo;
    const bool turbo = nave && nave->inabilitarTurbo;
    velocidadTiempo = etapas::intervaloTejas(velocidadTurboTiempoTejas, turbo);
    velocidadCharco = etapas::velocidadCharco(turbo);
    for (size_t i = 0; i < todasLasTejas.size();) {
      GameObject* teja = todasLasTejas[i].get();
      if (!teja) {
        todasLasTejas.erase(todasLasTejas.begin() + static_cast<std::ptrdiff_t>(i));
        // No advance of i after an erase: the following tile has slid into this slot and would
        // otherwise be skipped.
        continue;
      }
      // (Read once: switching the tile on leaves where it stands as it was.)
      const glm::vec3 donde = teja->transform().position();
      if (donde.z < 35.0f && !teja->activeSelf()) teja->setActive(true);
      teja->transform().setPosition(donde + movimiento);
      movimiento = glm::vec3(0.0f, 0.0f, movimientoEjeZ * static_cast<float>(engine::Time::fixedDeltaTime()));
      movimientoZ = movimiento.z;
      if (teja->transform().position().z < posicionEnZetaParaBorrar) {
        // The count has to be taken before the tile is recycled or destroyed. It indexes
        // tejasDescartadas and feeds the landing stops below.
        if (etapas::cuentaComoPasada(teja->name(), mapDepthInTiles)) ++conteoTejasPasadas;
        todasLasTejas.erase(todasLasTejas.begin() + static_cast<std::ptrdiff_t>(i));
        // Recycling fails only when the grid has no usable length; the tile is then destroyed
        // instead of joining tejasDeFondo_.
        if (reciclarTeja(*teja))
          tejasDeFondo_.emplace_back(teja);
        else
          quitarTejaPrimera(teja);
        --indiceTodasLasTejas;
        continue;
      }
      ++i;
    }
    // The passed tiles move with the grid and come round again after its last row.
    for (size_t i = 0; i < tejasDeFondo_.size();) {
      GameObject* teja = tejasDeFondo_[i].get();
      if (!teja) {
        tejasDeFondo_.erase(tejasDeFondo_.begin() + static_cast<std::ptrdiff_t>(i));
        continue;
      }
      teja->transform().setPosition(teja->transform().position() + movimiento);
      if (teja->transform().position().z < posicionEnZetaParaBorrar) reciclarTeja(*teja);
      ++i;
    }
    moverLaguna();
    // Counts tile steps, not physics steps, so the scan over the tiles runs on one tile step in
    // five.
    if (++pasosAguas_ % 5 == 0) mostrarAguasBajoSuelo();
  }
  if (tope && llegadaMapa && !llegadaMapa->activeSelf()) llegadaMapa->setActive(true);
  // Progress slider, from the last tile while one is left.
  if (!todasLasTejas.empty() && todasLasTejas.back() && SliderLlegadaPlaneta) {
    const float z = todasLasTejas.back()->transform().position().z;
    // The value grows as the last tile comes nearer: with a maximum of 100, topellegadaMapa.z at 0
    // and the tile at z 60 it is 40, and at z 10 it is 90.
    SliderLlegadaPlaneta->setValue(SliderLlegadaPlaneta->maxValue() - (z + topellegadaMapa.z));
  }
  // Landing stops.
  const float v = SliderLlegadaPlaneta ? SliderLlegadaPlaneta->value() : 0.0f;
  const float maximo = SliderLlegadaPlaneta ? SliderLlegadaPlaneta->maxValue() : maximoSliderLlegadaPlaneta;
  // The sign is tested before the cast to size_t, since a negative count would turn into a huge
  // index.
  const bool enRango = conteoTejasPasadas >= 0 && static_cast<size_t>(conteoTejasPasadas) < tejasDescartadas.size();
  // The stop test works on this copy; pasadas and tope go back to the members only when a stop is
  // reached.
  etapas::EstadoParadas e{pasadasDivisionEstrictaMaximaSuperior, tope, topefinal};
  const etapas::Parada parada =
      etapas::probarParadas(e, v, limitesDivisionEstrictaMaximaSuperior, maximo, divisionEstrictaMaximaSuperior,
                            conteoTejasPasadas, todasLasTejas.size(), enRango && tejasDescartadas[static_cast<size_t>(conteoTejasPasadas)]);
  if (parada != etapas::Parada::Ninguna) {
    if (enRango && static_cast<size_t>(conteoTejasPasadas) < todasLasTejas.size()) {
      // Marks this passed-tile count as used; probarParadas receives the flag on later steps while
      // the count stays the same.
      tejasDescartadas[static_cast<size_t>(conteoTejasPasadas)] = true;
      engine::logInfo("guamazo habilitar llegada mapa");
    }
    pasadasDivisionEstrictaMaximaSuperior = e.pasadas;
    tope = e.tope;
    if (parada == etapas::Parada::Final) {
      topefinal = true;
      engine::logInfo("guamazo final llegada mapa");
      engine::logInfo("topefinal2: ", topefinal ? "True" : "False");
    }
    mostrarLlegada();
  }
}

// Shows the landing map and puts its first child carrying "aterrizarNave" back at
// moverLlegadaMapa, so that each stop begins from the same local position.
void LevelGeneration::mostrarLlegada() {
  if (!llegadaMapa) return;
  llegadaMapa->setActive(true);
  for (engine::Transform* ch : llegadaMapa->transform().children())
    if (ch->gameObject().getComponent("aterrizarNave")) {
      ch->setLocalPosition(moverLlegadaMapa);
      break;
    }
}

void LevelGeneration::soltarNave() {
  if (class_nave* nave = objNave.get()) nave->despegar();
}

// Ends a landing stop. Clearing tope lets fixedUpdate move the tiles again in both branches; a
// final stop starts the boss entry, any other moves the ship on to the next world. topefinal stays
// set, so a second press takes the boss branch again, where bossIniciado_ ends the new sequence at
// once.
void LevelGeneration::habilitarMovimientoMapaLlegada() {
  engine::logInfo("cargar al Boss del nivel?: ", topefinal ? "True" : "False");
  class_nave* nave = objNave.get();
  auto* board = escena::buscar("MenuScoreLlegadaAsteroide", escena::soloActivos);
  if (topefinal) {
    engine::logInfo("escaladaConteoTejasPasadas: ", escaladaConteoTejasPasadas);
    if (board) board->setActive(false);
    if (nave) nave->colocarEnALturaNormal();
    soltarNave();
    tope = false;
    if (llegadaMapa) llegadaMapa->setActive(false);
    startSequence(entradaBoss());
  } else {
    if (llegadaMapa) llegadaMapa->setActive(false);
    if (nave) nave->colocarEnALturaNormal();
    if (nave) nave->pasarAlSiguienteMundo();
    if (board) board->setActive(false);
    soltarNave();
    tope = false;
  }
  // The ship leaves the landing pose: the next stop lands and shows its board again.
  if (nave) nave->activarAnimacion("idle");
  // Integer division, guarded against a divisor of 0: 64 rows in 3 divisions add 21.
  escaladaConteoTejasPasadas += divisionEstrictaMaximaSuperior != 0 ? mapDepthInTiles / divisionEstrictaMaximaSuperior : 0;
  engine::logInfo("escaladaConteoTejasPasadas: ", escaladaConteoTejasPasadas);
}

// Polls ten times a second while fixedUpdate shrinks todasLasTejas; pasoEntradaBoss decides from
// the tiles left and the warning flag whether to warn, wait or create. bossIniciado_ is set before
// the first wait, so the button and entradaBossDiferida cannot both bring in a boss.
engine::Sequence LevelGeneration::entradaBoss() {
  if (bossIniciado_) co_return;
  bossIniciado_ = true;
  const int n = etapas::numeroBoss(objNave ? objNave->mundoActual : mundoActualEtapa());
  glm::vec3 posicion(-10.0f, 1.0f, 4.7f);
  engine::logInfo("NumeroBoss: ", n);
  for (;;) {
    co_await engine::waitRealtime(0.1);
    const etapas::EntradaBoss paso = etapas::pasoEntradaBoss(todasLasTejas.size(), cuidadoMostrado_);
    if (paso == etapas::EntradaBoss::Cuidado) {
      cuidadoMostrado_ = true;
      if (objNave && objNave->cuidado) objNave->cuidado->setActive(true);
      engine::logInfo("cuidado ");
      continue;
    }
    if (paso != etapas::EntradaBoss::Crear) continue;
    engine::logInfo("boss", n);
    posicion = etapas::posicionBoss(n);
    // The number picks the template: 3 gives "enemigos/bosses/boss3". Without that template b
    // stays null and the cube below is tried instead, with no change of music.
    const std::string plantilla = "enemigos/bosses/boss" + std::to_string(n);
    GameObject* b = nullptr;
    if (engine::Resources::templateExists(plantilla)) {
      b = engine::instantiate(engine::Template{plantilla}, posicion, glm::quat(1, 0, 0, 0));
      if (b && etapas::bossGirado(n)) b->transform().setRotation(engine::eulerToQuat({90.0f, 0.0f, 0.0f}));
    } else {
      engine::logInfo("bossFinalMundo no encontrado ", plantilla);
    }
    if (b) {
      b->setName("boss" + std::to_string(n));
      boss_ = b;
      cargarMusicaBoss();
    } else if (engine::Resources::templateExists("enemigos/bosses/cubopoder")) {
      if (GameObject* cubo = engine::instantiate(engine::Template{"enemigos/bosses/cubopoder"}, glm::vec3(-7.4f, 0.0f, -4.0f),
                                                 transform().rotation()))
        cubo->transform().setPosition(glm::vec3(-7.2f, -1.2f, -4.1f));
    }
    if (objNave && objNave->cuidado) objNave->cuidado->setActive(false);
    co_return;
  }
}

engine::Sequence LevelGeneration::entradaBossDiferida() {
  co_await engine::waitRealtime(10.0);
  startSequence(entradaBoss());
  if (class_nave* nave = objNave.get()) nave->activarAnimacion("idle");
}

// Replaces the world's music with the boss's. The pause menu and mundoMusica must both point at
// the new source, because the end of stop-planets in fixedUpdate asks the menu first and then
// resets the pitch through mundoMusica.
void LevelGeneration::cargarMusicaBoss() {
  menuPausa* menu = menuPausa::deCamara();
  if (menu)
    if (engine::AudioSource* m = menu->fuenteMusica()) m->stop();
  GameObject* b = engine::instantiate(engine::Template{"musicaBoss"}, glm::vec3(0.0f), glm::quat(1, 0, 0, 0));
  if (!b) return;
  engine::logInfo("musica boss");
  if (menu) {
    menu->musicaMundo = b;
    menu->musica = "musicaBoss";
  }
  engine::AudioSource* a = b->getComponent<engine::AudioSource>();
  mundoMusica = a;
  if (!a) return;
  // The music switch decides: the boss music plays with the music on.
  musicas* interruptor = nullptr;
  if (GameObject* s = buscar("sonido")) interruptor = s->getComponent<musicas>();
  if (interruptor) interruptor->musicaPlaneta = a;
  if (!interruptor || interruptor->musicaEncendida())
    a->play();
  else
    a->stop();
}

// Switches the weather off and holds the cycle through especialQuitarClima until the countdown
// ends. The deadline is absolute: called at 20 s with totalQuitarClima 8 it is 28 s, and a further
// call starts the wait afresh.
void LevelGeneration::quitarClima() {
  especialQuitarClima = true;
  ajustarClimaMundo(false);
  quitarContadorClima = true;
  conteoClima = engine::Time::timef() + totalQuitarClima;
  if (conteoQuitaClimas) conteoQuitaClimas->setText(engine::formatShortest(totalQuitarClima));
}

void LevelGeneration::conteoQuitarClima() {
  const float ahora = engine::Time::timef();
  if (ahora > conteoClima) {
    quitarContadorClima = false;
    if (conteoQuitaClimas) conteoQuitaClimas->setText("");
    // The weather comes back on without touching climaActivado, so the cycle resumes from the
    // state and due time it had before the removal.
    ajustarClimaMundo(true);
    especialQuitarClima = false;
    return;
  }
  if (conteoQuitaClimas) conteoQuitaClimas->setText(engine::formatFixed(conteoClima - ahora, 2));
}

// Switches the particles of the planet's climate codes 3 to 9; other codes and unassigned objects
// are passed over, and without stage inputs nothing happens.
void LevelGeneration::ajustarClimaMundo(bool b) {
  if (!entradas) return;
  for (int code : entradas->tipoMundo) {
    engine::Ref<GameObject>* p = nullptr;
    switch (code) {
      case 3: p = &particulasFrio; break;
      case 4: p = &particulasCalor; break;
      case 5: p = &particulasArenisca; break;
      case 6: p = &particulasTormentoso; break;
      case 7: p = &particulasElectrico; break;
      case 8: p = &particulasNeblina; break;
      case 9: p = &particulasRadiacion; break;
      default: break;
    }
    if (p && *p) (*p)->setActive(b);
  }
}

bool LevelGeneration::reciclarTeja(GameObject& teja) {
  const float largo = static_cast<float>(mapDepthInTiles) * tamanUnaTeja;
  // Written as a negated comparison so that NaN is refused along with zero and negative lengths.
  if (!(largo > 0.0f) || !std::isfinite(largo)) return false;
  glm::vec3 p = teja.transform().position();
  // Adding the whole grid length keeps the overshoot instead of snapping the tile to a row: with
  // 20 rows of size 10, a tile at z -20.5 goes to 179.5.
  p.z += largo;
  teja.transform().setPosition(p);
  if (!teja.activeSelf()) teja.setActive(true);
  return true;
}

void LevelGeneration::quitarTejaPrimera(GameObject* g) {
  if (g) escena::mundo().destroy(g);
}

// The lake and the pools show through the ground's low places: with no ground
// over them (the stage's first seconds, before the terrain has come in under the
// ship) their surfaces would float alone in space, so each shows only while a
// tile covers it (and a pool only when the world's water plan has it).
void LevelGeneration::mostrarAguasBajoSuelo() {
  auto cubierto = [&](const GameObject& agua) {
    const glm::vec3 c = agua.transform().position();
    for (auto& ref : todasLasTejas) {
      GameObject* teja = ref.get();
      if (!teja || !teja->activeInHierarchy()) continue;
      const auto* r = teja->getComponent<engine::MeshRenderer>();
      if (!r) continue;
      const engine::Bounds b = r->bounds();
      // Tests the water object's position against the tile's bounds in x and z, edges included;
      // height and the size of the water play no part.
      if (std::fabs(c.x - b.center.x) <= b.extents.x && std::fabs(c.z - b.center.z) <= b.extents.z) return true;
    }
    return false;
  };
  auto mostrar = [&](GameObject* agua, bool enElPlan) {
    if (!agua) return;
    const bool ver = enElPlan && cubierto(*agua);
    // Calls setActive only on a change, so a surface that stays as it was is not switched again.
    if (agua->activeSelf() != ver) agua->setActive(ver);
  };
  mostrar(lago.get(), true);
  mostrar(charco.get(), conCharco_);
  mostrar(charcoLava.get(), conCharcoLava_);
}

void LevelGeneration::moverLaguna() {
  // The lake's surface in use flows: the water's, or the lava's with the heat climate.
  if (!materialLaguna) return;
  glm::vec2 o = materialLaguna->mainTextureOffset;
  // Shift per tile step, not per second: a velocidadCharco of -1 moves the texture by -0.05, and
  // shorter tile intervals make the flow faster.
  o.y += velocidadCharco * 0.05f;
  materialLaguna->mainTextureOffset = o;
  offsetLaguna = o;
}
