// A whole headless voyage from the title under the voyage pilot (the same play
// as `astrovoyage --headless --autopilot --seed N`): wall time against the game
// time it covers, the process's peak memory and, where the system lets them be
// counted, the instructions and cycles it took. Beside it, two minutes of the
// practice stage under the stage pilot (`--scene practica --autopilot`). The
// voyage also tells its wall time and its game seconds per wall second by scene.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#if defined(__linux__)
#include <linux/perf_event.h>
#include <sys/ioctl.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

#include "engine/engine.hpp"
#include "engine/render/render_system.hpp"
#include "pilots/pilotoAutomatico.hpp"
#include "pilots/pilotoViaje.hpp"

namespace {

// The process's peak resident memory so far (VmHWM), in KiB; 0 without /proc.
long picoKiB() {
  long kib = 0;
  if (FILE* f = std::fopen("/proc/self/status", "r")) {
    char line[256];
    while (std::fgets(line, sizeof line, f))
      if (std::sscanf(line, "VmHWM: %ld kB", &kib) == 1) break;
    std::fclose(f);
  }
  return kib;
}

// The processor's count of instructions and cycles this thread runs in user
// space while it is on: unlike the wall time, the instruction count does not
// move with what else the machine is doing, so two builds compare on it at any
// load. Nothing is counted (valid() false) where the system does not allow it.
class Contador {
 public:
  enum class Cuenta { Instrucciones, Ciclos };
  explicit Contador(Cuenta cual) {
#if defined(__linux__)
    perf_event_attr a{};
    a.size = sizeof a;
    a.type = PERF_TYPE_HARDWARE;
    a.config = cual == Cuenta::Ciclos ? PERF_COUNT_HW_CPU_CYCLES : PERF_COUNT_HW_INSTRUCTIONS;
    a.disabled = 1;
    a.exclude_kernel = 1;
    a.exclude_hv = 1;
    fd_ = static_cast<int>(syscall(SYS_perf_event_open, &a, 0, -1, -1, 0));
#else
    (void)cual;
#endif
  }
  ~Contador() {
#if defined(__linux__)
    if (fd_ >= 0) close(fd_);
#endif
  }
  Contador(const Contador&) = delete;
  Contador& operator=(const Contador&) = delete;
  bool valid() const { return fd_ >= 0; }
  void iniciar() {
#if defined(__linux__)
    if (fd_ < 0) return;
    ioctl(fd_, PERF_EVENT_IOC_RESET, 0);
    ioctl(fd_, PERF_EVENT_IOC_ENABLE, 0);
#endif
  }
  // The count since iniciar(); the counter stops.
  double parar() {
    uint64_t n = 0;
#if defined(__linux__)
    if (fd_ < 0) return 0.0;
    ioctl(fd_, PERF_EVENT_IOC_DISABLE, 0);
    if (read(fd_, &n, sizeof n) != static_cast<ssize_t>(sizeof n)) n = 0;
#endif
    return static_cast<double>(n);
  }

 private:
  int fd_ = -1;
};

// What one timed run played: its game time, its frames and how it ended.
struct Corrida {
  double juego = 0.0;
  long long frames = 0;
  std::string fin;
};

// Times `correr(seed, state)` once per iteration, each on a fresh settings file
// and the seed of the benchmark's argument, and reports game seconds, wall
// seconds, their ratio, the frames and the process's peak memory.
template <class F>
void medir(benchmark::State& state, const std::string& nombre, F correr) {
  engine::setLogQuiet(true);
  // As the headless game runs: nothing is drawn, so no particle is worked out.
  engine::RenderSystem::simulateParticles = false;
  const uint64_t seed = static_cast<uint64_t>(state.range(0));
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("astro_" + nombre + "_bench_" + std::to_string(seed) + ".json");
  Corrida c;
  double real = 0.0, instrucciones = 0.0, ciclos = 0.0;
  Contador cuentaInstrucciones(Contador::Cuenta::Instrucciones), cuentaCiclos(Contador::Cuenta::Ciclos);
  for (auto _ : state) {
    state.PauseTiming();
    std::filesystem::remove(file);
    engine::resetSettings(file.string());
    engine::Random::seed(seed);
    state.ResumeTiming();
    const auto t0 = std::chrono::steady_clock::now();
    cuentaInstrucciones.iniciar();
    cuentaCiclos.iniciar();
    c = correr(seed, state);
    instrucciones = cuentaInstrucciones.parar();
    ciclos = cuentaCiclos.parar();
    real = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  }
  engine::resetSettings();
  engine::RenderSystem::simulateParticles = true;
  std::filesystem::remove(file);
  state.counters["game_s"] = c.juego;
  state.counters["wall_s"] = real;
  state.counters["game_per_wall"] = real > 0 ? c.juego / real : 0.0;
  state.counters["frames"] = static_cast<double>(c.frames);
  state.counters["peak_MiB"] = static_cast<double>(picoKiB()) / 1024.0;
  // In millions, with the instructions a cycle; absent where nothing is counted.
  if (cuentaInstrucciones.valid()) state.counters["instr_M"] = instrucciones / 1e6;
  if (cuentaCiclos.valid() && ciclos > 0) {
    state.counters["cycles_M"] = ciclos / 1e6;
    state.counters["instr_per_cycle"] = instrucciones / ciclos;
  }
  state.SetLabel("end=" + c.fin);
}

}  // namespace

static void BM_VoyageFromTheTitle(benchmark::State& state) {
  medir(state, "voyage", [](uint64_t seed, benchmark::State& st) {
    Corrida c;
    engine::World world;
    world.loadScene("menuPrincipal");
    piloto::pilotoViaje pilot(seed);
    pilot.observar(world);
    // Wall and game seconds by the scene being played (a step counts for the
    // scene it started in), to see which scenes cost more than their game time.
    std::map<std::string, std::pair<double, double>> porEscena;
    std::string escena = "menuPrincipal";
    for (const std::string& e : pilot.escenasNuevas()) escena = e;
    for (c.frames = 0; c.frames < 50LL * 60 * 60 && pilot.fin() == piloto::FinViaje::EnCurso; ++c.frames) {
      const auto t0 = std::chrono::steady_clock::now();
      const double j0 = world.time();
      pilot.pilotar(world);
      world.step(world.fixedStepMicros() * 1e-6);
      pilot.observar(world);
      auto& [real, juego] = porEscena[escena];
      real += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
      juego += world.time() - j0;
      for (const std::string& e : pilot.escenasNuevas()) escena = e;
    }
    for (const auto& [nombre, tiempos] : porEscena) {
      st.counters["wall_s:" + nombre] = tiempos.first;
      st.counters["game_per_wall:" + nombre] = tiempos.first > 0 ? tiempos.second / tiempos.first : 0.0;
    }
    pilot.soltar();
    c.juego = world.time();
    piloto::ResumenViaje r;
    pilot.rellenar(world, r);
    c.fin = piloto::nombreFinViaje(r.fin);
    st.counters["scenes"] = r.escenas;
    return c;
  });
}
BENCHMARK(BM_VoyageFromTheTitle)->Arg(1)->Arg(4)->Arg(5)->Unit(benchmark::kSecond)->Iterations(1);

static void BM_PracticeStage(benchmark::State& state) {
  medir(state, "practice", [](uint64_t seed, benchmark::State&) {
    Corrida c;
    engine::World world;
    world.loadScene("practica");
    piloto::pilotoAutomatico pilot(seed);
    piloto::Fin f = piloto::Fin::EnCurso;
    for (c.frames = 0; c.frames < 50LL * 120 && f == piloto::Fin::EnCurso; ++c.frames) {
      pilot.pilotar(world);
      world.step(world.fixedStepMicros() * 1e-6);
      f = pilot.fin(world);
    }
    pilot.soltar();
    c.juego = world.time();
    c.fin = piloto::nombreFin(f == piloto::Fin::EnCurso ? piloto::Fin::LimiteFrames : f);
    return c;
  });
}
BENCHMARK(BM_PracticeStage)->Arg(1)->Arg(2)->Unit(benchmark::kSecond)->Iterations(1);
