/*
 * Plays a level file's waves against a tick counter. The start-up step applies the difficulty and
 * starts the loop, which idles until leerEnemigos has filled the wave tables. Each wave is awaited
 * to its end before the count goes on, so ticks stand still while enemies are being spawned. The
 * time and kind tables share the wave index and must be replaced together.
 */
#include "stages/cargarMundo.hpp"

#include <algorithm>
#include <cctype>

#include "core/escena.hpp"
#include "engine/audio.hpp"
#include "engine/registry.hpp"
#include "engine/resources.hpp"
#include "ship/class_nave.hpp"
#include "stages/oleadas_rules.hpp"

using engine::GameObject;

namespace {
const glm::quat kGiro90 = engine::eulerToQuat({90.0f, 0.0f, 0.0f});

// A kind from a level file names a template: only whole numbers are taken.
bool tipoValido(const std::string& k) {
  // One to three digits pass, such as "7" or "120"; an empty text, "-1" and "1234" do not. The
  // unsigned char matters because isdigit is undefined for negative values.
  return !k.empty() && k.size() <= 3 && std::all_of(k.begin(), k.end(), [](unsigned char c) { return std::isdigit(c); });
}
}  // namespace

void cargarMundo::start() {
  if (!objNave)
    if (class_nave* n = class_nave::deEscena()) objNave = n;
  iniciarMundo();
  startSequence(ciclo());
}

// A difficulty without an entry leaves the wave size and spacing as they were configured.
void cargarMundo::iniciarMundo() {
  const int d = objNave ? objNave->dificultad : -1;
  if (auto t = oleadas::porDificultadArchivo(d)) {
    totalEnemigosNivel = t->enemigos;
    esperaRealCiclo = t->espera;
  }
  engine::logInfo("objNave.dificultad: ", d);
}

void cargarMundo::leerEnemigos() {
  const int mundo = objNave ? objNave->mundoActual : -1;
  // Worlds 10, 20 and so on match, and so does 0. The flag makes ciclo end on its next pass. A
  // missing ship gives -1, which does not match.
  if (mundo % 10 == 0) {
    salir = true;
    engine::logInfo("Mundo Asteroide");
    anguloPlataformaAterrizajeLevel = 150.0f;
    return;
  }
  if (GameObject* crac = escena::buscar("mundoCrac", escena::soloActivos)) {
    engine::logInfo("borrar mundoCrac");
    engine::destroy(crac);
  }
  const auto archivo = oleadas::archivoNivel(mundo);
  if (!archivo) return;
  // This has to come before the platform message below, which carries the angle.
  if (mundo == 11) anguloPlataformaAterrizajeLevel = 150.0f;
  const auto texto = engine::Resources::readText(*archivo);
  if (!texto) {
    engine::logWarning("cargarMundo: no level file \"", *archivo, "\"; no waves");
    return;
  }
  const oleadas::Nivel n = oleadas::leerNivel(*texto);
  for (const std::string& e : n.errores) engine::logWarning(*archivo, ": ", e, "; skipped");
  // Entry i of the times and of the kinds describes the same wave. The loop indexes both up to
  // totalEnemigoCoordenadas, so neither may be shorter than that total.
  coordenadasAparecerEnemigos.clear();
  for (int t : n.tiempos) coordenadasAparecerEnemigos.push_back(std::to_string(t));
  tipoAparecerEnemigos = n.tipos;
  tiempos_ = n.tiempos;
  cargaFila1 = !tiempos_.empty();
  totalEnemigoCoordenadas = n.oleadas;
  contadorEnemigoCoordenadas = 0;
  if (std::find(n.tipos.begin(), n.tipos.end(), "99") != n.tipos.end()) {
    coordenadaFinal = n.coordenadaFinal;
    engine::logInfo("coordenada final :", coordenadaFinal);
    if (objMoverPlaneta)
      objMoverPlaneta->sendMessage("colocarObjetoPlaneta", engine::Json::array({coordenadaFinal, anguloPlataformaAterrizajeLevel}));
  }
  // The product is widened before multiplying so that it cannot overflow an int.
  engine::logInfo("Total de enemigos en nivel: ", static_cast<long long>(totalEnemigoCoordenadas) * totalEnemigosNivel);
  engine::logInfo("Cantidad de enemigos por grupo: ", totalEnemigosNivel);
}

bool cargarMundo::turboSuena() const { return objNave && objNave->fxTurbo && objNave->fxTurbo->isPlaying(); }

engine::Sequence cargarMundo::ciclo() {
  for (;;) {
    if (salir) co_return;
    // A sounding turbo halves the wait, so ten ticks take about 5 s instead of 10 and the waves
    // come sooner as the ship speeds up.
    esperaCiclo = turboSuena() ? 0.5f : 1.0f;
    if (objNave && !objNave->pausaDelMenu() && objNave->vidas >= 0 && contadorEnemigoCoordenadas < totalEnemigoCoordenadas) {
      // Ticks count only while the ship exists, is not paused, has lives left at zero or above,
      // and waves remain.
      ++segunderoCargarMundos;
      if (debug) engine::logInfo("cargarMundo tick ", segunderoCargarMundos);
      // A wave starts on its tick; one whose tick is not after the last wave's
      // (a malformed file) starts at once instead of holding every later wave back.
      if (segunderoCargarMundos >= tiempos_[static_cast<size_t>(contadorEnemigoCoordenadas)]) {
        co_await oleada(contadorEnemigoCoordenadas);
        // The index moves on even when the wave was skipped, so a bad kind cannot hold the loop on
        // the same entry.
        ++contadorEnemigoCoordenadas;
      } else {
        co_await engine::waitRealtime(esperaCiclo);
      }
    } else {
      co_await engine::waitRealtime(1.0f);
    }
  }
}

engine::Sequence cargarMundo::oleada(int indice) {
  // The kind is copied because the sequence suspends between enemies, and a refill of the tables
  // meanwhile would leave a reference dangling.
  const std::string tipo = tipoAparecerEnemigos[static_cast<size_t>(indice)];
  if (debug) {
    engine::logInfo("tipo enemigo: |", tipo, "|");
    engine::logInfo("cargar Enemigos tipo", tipo);
    engine::logInfo("cargar Enemigos en coordenadas ", tiempos_[static_cast<size_t>(indice)],
                     " tiempo real: ", engine::Time::realtimeSinceStartup());
  }
  // The platform wave makes one object and returns without waiting or adding to the enemy count.
  if (tipo == "99") {
    llegada = engine::instantiate(engine::Template{"entradaMundo"}, glm::vec3(-7.36f, -0.33f, -8.0f), glm::quat(1, 0, 0, 0));
    if (llegada) llegada->setActive(true);
    co_return;
  }
  if (tipo != "75" && !tipoValido(tipo)) {
    engine::logWarning("cargarMundo: wave ", indice, " has the kind \"", tipo, "\", not a whole number; skipped");
    co_return;
  }
  // The count grows only at the end of a full turn, so a pause delays an enemy without dropping
  // it.
  for (int n = 0; n < totalEnemigosNivel;) {
    if (objNave && objNave->pausaDelMenu()) {
      co_await engine::waitRealtime(esperaRealCiclo);
      continue;
    }
    // A "75" wave runs the same turns without spawning: 5 turns at 0.2 s hold the loop for 1 s.
    if (tipo != "75") {
      // The kind's text is used as written: "3" gives "enemigo3Logica", while "03" would name a
      // different template.
      tipoEnemigo = "enemigo" + tipo + "Logica";
      enemigo = engine::instantiate(engine::Template{"enemigos/" + tipoEnemigo}, glm::vec3(-10.0f, 0.0f, 20.0f), kGiro90);
    }
    ++contados_;
    ++n;
    co_await engine::waitRealtime(esperaRealCiclo);
  }
}

void cargarMundo::copiarEnOtroVector(const std::vector<std::string>& palabras, std::vector<std::string>& enemigos) {
  oleadas::copiarEnOtroVector(palabras, enemigos);
}

// Registering leerEnemigos as an operation lets it be called by name, which matters because the
// start-up step does not call it.
ENGINE_TYPE(cargarMundo) {
  t.base<engine::Behaviour>();
  t.field("objMoverPlaneta", &cargarMundo::objMoverPlaneta, engine::NotStored);
  t.field("totalEnemigosNivel", &cargarMundo::totalEnemigosNivel);
  t.field("coordenadaFinal", &cargarMundo::coordenadaFinal);
  t.field("debug", &cargarMundo::debug);
  t.field("esperaRealCiclo", &cargarMundo::esperaRealCiclo);
  t.field("esperaCiclo", &cargarMundo::esperaCiclo);
  t.field("anguloPlataformaAterrizajeLevel", &cargarMundo::anguloPlataformaAterrizajeLevel);
  t.op("iniciarMundo", &cargarMundo::iniciarMundo);
  t.op("leerEnemigos", &cargarMundo::leerEnemigos);
}
