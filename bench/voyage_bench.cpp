// A whole headless voyage from the title under the voyage pilot (the same play
// as `astrovoyage --headless --autopilot --seed N`): wall time against the game
// time it covers, and the process's peak memory. Beside it, two minutes of the
// practice stage under the stage pilot (`--scene practica --autopilot`).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/engine.hpp"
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

}  // namespace

static void BM_VoyageFromTheTitle(benchmark::State& state) {
  engine::setLogQuiet(true);
  const uint64_t seed = static_cast<uint64_t>(state.range(0));
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("astro_voyage_bench_" + std::to_string(seed) + ".json");
  double juego = 0.0, real = 0.0;
  long long frames = 0;
  std::string fin;
  for (auto _ : state) {
    state.PauseTiming();
    std::filesystem::remove(file);
    engine::resetSettings(file.string());
    engine::Random::seed(seed);
    state.ResumeTiming();
    const auto t0 = std::chrono::steady_clock::now();
    {
      engine::World world;
      world.loadScene("menuPrincipal");
      piloto::pilotoViaje pilot(seed);
      pilot.observar(world);
      for (frames = 0; frames < 50LL * 60 * 60 && pilot.fin() == piloto::FinViaje::EnCurso; ++frames) {
        pilot.pilotar(world);
        world.step(world.fixedStepMicros() * 1e-6);
        pilot.observar(world);
      }
      pilot.soltar();
      juego = world.time();
      piloto::ResumenViaje r;
      pilot.rellenar(world, r);
      fin = piloto::nombreFinViaje(r.fin);
      state.counters["scenes"] = r.escenas;
    }
    real = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  }
  engine::resetSettings();
  std::filesystem::remove(file);
  state.counters["game_s"] = juego;
  state.counters["wall_s"] = real;
  state.counters["game_per_wall"] = real > 0 ? juego / real : 0.0;
  state.counters["frames"] = static_cast<double>(frames);
  state.counters["peak_MiB"] = static_cast<double>(picoKiB()) / 1024.0;
  state.SetLabel("end=" + fin);
}
BENCHMARK(BM_VoyageFromTheTitle)->Arg(1)->Arg(4)->Arg(5)->Unit(benchmark::kSecond)->Iterations(1);

static void BM_PracticeStage(benchmark::State& state) {
  engine::setLogQuiet(true);
  const uint64_t seed = static_cast<uint64_t>(state.range(0));
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("astro_practice_bench_" + std::to_string(seed) + ".json");
  double juego = 0.0, real = 0.0;
  long long frames = 0;
  std::string fin;
  for (auto _ : state) {
    state.PauseTiming();
    std::filesystem::remove(file);
    engine::resetSettings(file.string());
    engine::Random::seed(seed);
    state.ResumeTiming();
    const auto t0 = std::chrono::steady_clock::now();
    {
      engine::World world;
      world.loadScene("practica");
      piloto::pilotoAutomatico pilot(seed);
      piloto::Fin f = piloto::Fin::EnCurso;
      for (frames = 0; frames < 50LL * 120 && f == piloto::Fin::EnCurso; ++frames) {
        pilot.pilotar(world);
        world.step(world.fixedStepMicros() * 1e-6);
        f = pilot.fin(world);
      }
      pilot.soltar();
      juego = world.time();
      fin = piloto::nombreFin(f == piloto::Fin::EnCurso ? piloto::Fin::LimiteFrames : f);
    }
    real = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  }
  engine::resetSettings();
  std::filesystem::remove(file);
  state.counters["game_s"] = juego;
  state.counters["wall_s"] = real;
  state.counters["game_per_wall"] = real > 0 ? juego / real : 0.0;
  state.counters["frames"] = static_cast<double>(frames);
  state.SetLabel("end=" + fin);
}
BENCHMARK(BM_PracticeStage)->Arg(1)->Arg(2)->Unit(benchmark::kSecond)->Iterations(1);
