// The whole voyage, headless and seeded, as a player meets it, each run a
// process of the game itself. One voyage per language plays from the title
// through the first world (the map, a traced route, the asteroid stage, the
// planet stage with its boss and cube) and quits back on the map; it leaves
// its save for the tests that go on from there (they run after it: a CTest
// fixture), so the first world is played once, not once per test: a fresh
// process continues the saved game and stores the same ship profile, member by
// member; quitting and continuing keeps what the player had; the lab crafts
// the second world's gate skill from the flight's elements. Damaged saves
// start a new game.
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/json.hpp"

namespace fs = std::filesystem;

namespace {

const char* const kSnapshotKey = "dataAntesEntrarPlanetaItemsNave";

struct Partida {
  int rc = -1;
  std::string out;
  std::vector<std::string> scenes;
  std::string summary;
};

Partida leer(const fs::path& log) {
  Partida r;
  std::ifstream in(log);
  std::stringstream ss;
  ss << in.rdbuf();
  r.out = ss.str();
  std::istringstream lines(r.out);
  for (std::string l; std::getline(lines, l);) {
    if (l.rfind("autopilot: scene ", 0) == 0) r.scenes.push_back(l.substr(17, l.find(' ', 17) - 17));
    if (l.rfind("autopilot: voyage ", 0) == 0) r.summary = l;
  }
  return r;
}

Partida play(const fs::path& dataDir, int seed, const std::string& extra) {
  const fs::path exe = fs::path(ASTRO_BINARY_DIR) / "astrovoyage";
  const fs::path log = dataDir / "out.txt";
  const std::string cmd = "LSAN_OPTIONS=suppressions='" + std::string(ASTRO_FIXTURE_DIR) + "/../lsan.supp' '" +
                          exe.string() + "' --headless --autopilot --seed " + std::to_string(seed) + " --data-dir '" +
                          dataDir.string() + "' " + extra + " > '" + log.string() + "' 2>&1";
  const int status = std::system(cmd.c_str());
  Partida r = leer(log);
  r.rc = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

engine::Json snapshot(const fs::path& dataDir) {
  std::ifstream in(dataDir / "settings.json");
  engine::Json settings = engine::Json::parse(in, nullptr, false);
  if (!settings.is_object() || !settings.contains(kSnapshotKey)) return {};
  return engine::Json::parse(settings[kSnapshotKey].value("s", std::string()), nullptr, false);
}

size_t indexOf(const std::vector<std::string>& v, const std::string& s, size_t from = 0) {
  for (size_t i = from; i < v.size(); ++i)
    if (v[i] == s) return i;
  return std::string::npos;
}

// The notes a voyage printed: the title's game-start tap, and the map profile
// ("level=... language=..." after "map profile ") at each map entry and at each
// entry flight (which stores the profile as the save).
struct Notas {
  std::vector<std::string> titulo;   // "NEW GAME" / "LOAD GAME", one per title visit
  std::vector<std::string> mapa;     // the profile at each map entry
  std::vector<std::string> entrada;  // the profile at each entry flight
};

Notas notas(const std::string& out) {
  Notas n;
  std::istringstream lines(out);
  const std::string perfil = "map profile level=";
  const std::string mapa = "autopilot: " + perfil, entrada = "autopilot: entry flight: " + perfil;
  for (std::string l; std::getline(lines, l);) {
    if (l.rfind("autopilot: title: ", 0) == 0) n.titulo.push_back(l.substr(18));
    if (l.rfind(mapa, 0) == 0) n.mapa.push_back(l.substr(mapa.size() - 6));
    if (l.rfind(entrada, 0) == 0) n.entrada.push_back(l.substr(entrada.size() - 6));
  }
  return n;
}

std::string campo(const std::string& nota, const std::string& nombre) {
  const size_t at = nota.find(nombre + "=");
  if (at == std::string::npos || (at > 0 && nota[at - 1] != ' ')) return {};
  const size_t from = at + nombre.size() + 1;
  return nota.substr(from, nota.find(' ', from) - from);
}

std::string idiomaGuardado(const fs::path& dataDir) {
  std::ifstream in(dataDir / "settings.json");
  engine::Json s = engine::Json::parse(in, nullptr, false);
  return s.is_object() && s.contains("IdiomaElegido") ? s["IdiomaElegido"].value("s", std::string()) : std::string();
}

// The last "(total N)" of the map-profile lines the pilot prints at each map entry.
long lastMapTotal(const std::string& out) {
  long total = -1;
  std::istringstream lines(out);
  for (std::string l; std::getline(lines, l);) {
    if (l.rfind("autopilot: map profile elements", 0) != 0) continue;
    const size_t at = l.rfind("(total ");
    if (at != std::string::npos) total = std::strtol(l.c_str() + at + 7, nullptr, 10);
  }
  return total;
}

long summaryField(const std::string& summary, const std::string& name) {
  const size_t at = summary.find(" " + name + "=");
  return at == std::string::npos ? -1 : std::strtol(summary.c_str() + at + name.size() + 2, nullptr, 10);
}

void expectClean(const Partida& p) {
  EXPECT_EQ(p.rc, 0) << p.out;
  EXPECT_EQ(p.out.find("runtime error"), std::string::npos) << p.out;
  EXPECT_EQ(p.out.find("ERROR: "), std::string::npos) << p.out;
}

bool exeMissing() { return !fs::exists(fs::path(ASTRO_BINARY_DIR) / "astrovoyage"); }

// Where the first-world voyage of a language leaves its save, its terminal
// output and its seed (written last, once every check of the voyage passed).
fs::path firstWorldDir(const std::string& idioma) {
  return fs::path(ASTRO_BINARY_DIR) / "testdata" / ("voyage_first_world_" + idioma);
}

// Seeds tried in turn until one voyage beats the first boss (a seeded pilot can
// lose a voyage; the road after the boss is what these tests follow). Even seeds
// pick English on the title, odd ones Spanish.
std::vector<int> seedsFor(const std::string& idioma) {
  return idioma == "en" ? std::vector<int>{4, 8, 2} : std::vector<int>{3, 1, 7};
}

// A new player plays the first world from the title and quits back on the map.
void playFirstWorld(const std::string& idioma) {
  const fs::path dir = firstWorldDir(idioma);
  std::string lost;
  for (int s : seedsFor(idioma)) {
    fs::remove_all(dir);
    fs::create_directories(dir / "data");
    // Back on the map after the first world (the frame budget is a guard).
    const Partida first = play(dir / "data", s, "--stop-at mapa_planetario:2 --frames 30000");
    ASSERT_EQ(first.rc, 0) << first.out;
    const Notas n = notas(first.out);
    if (n.mapa.size() < 2 || campo(n.mapa.back(), "relics") != "1") {
      lost += "\n  seed " + std::to_string(s) + ": " + first.summary;
      continue;
    }
    expectClean(first);
    EXPECT_NE(first.summary.find("end=stopped"), std::string::npos) << first.summary << "\n" << first.out;
    // The road: the intro once, the title, the loading scene, the map, then the
    // stages of the first world, each through the loading scene, and the map again.
    const std::vector<std::string> road = {"menuPrincipal",   "intro",          "menuPrincipal", "escenaCargando",
                                           "mapa_planetario", "escenaCargando", "asteroides",    "escenaCargando",
                                           "planeta"};
    ASSERT_GE(first.scenes.size(), road.size()) << first.out;
    for (size_t i = 0; i < road.size(); ++i) EXPECT_EQ(first.scenes[i], road[i]) << "scene " << i;
    EXPECT_NE(indexOf(first.scenes, "mapa_planetario", road.size()), std::string::npos) << first.out;
    EXPECT_NE(first.summary.find(" world=1"), std::string::npos) << first.summary;
    // The boss beaten, its cube taken: the relic in the profile and the save.
    EXPECT_NE(first.summary.find(" relics=1"), std::string::npos) << first.summary;
    EXPECT_EQ(n.titulo, std::vector<std::string>{"NEW GAME"}) << "a new player has no save to load";
    EXPECT_EQ(campo(n.mapa.back(), "language"), idioma);
    EXPECT_EQ(idiomaGuardado(dir / "data"), idioma);
    EXPECT_NE(campo(n.mapa.back(), "elements"), "0") << "the first world brought elements\n" << first.out;
    EXPECT_TRUE(snapshot(dir / "data").is_object()) << "the ship snapshot is stored";
    if (!::testing::Test::HasFailure()) std::ofstream(dir / "seed") << s;
    return;
  }
  FAIL() << "no voyage came back to the map with the first relic:" << lost;
}

// The first world's voyage of a language, as the fixture left it: its seed,
// its output, and a copy of its data folder in `into` to go on from.
struct MundoUno {
  int seed = 0;
  Partida run;
};

MundoUno continueFirstWorld(const std::string& idioma, const fs::path& into) {
  MundoUno m;
  const fs::path dir = firstWorldDir(idioma);
  // Run alone (not through ctest, which runs the fixture first), play it here.
  if (!fs::exists(dir / "seed")) playFirstWorld(idioma);
  std::ifstream(dir / "seed") >> m.seed;
  if (m.seed == 0) {
    ADD_FAILURE() << "the first-world voyage in " << idioma << " left no save";
    return m;
  }
  m.run = leer(dir / "data" / "out.txt");
  fs::remove_all(into);
  fs::create_directories(into);
  for (auto& e : fs::directory_iterator(dir / "data"))
    if (e.is_regular_file() && e.path().filename() != "out.txt" && e.path().filename() != "astrovoyage.log")
      fs::copy_file(e.path(), into / e.path().filename());
  return m;
}

fs::path scratch(const std::string& name) {
  return fs::temp_directory_path() / ("astro_" + name + "_" + std::to_string(::getpid()));
}

}  // namespace

TEST(VoyageFirstWorld, InEnglish) {
  if (exeMissing()) GTEST_SKIP() << "no game executable";
  playFirstWorld("en");
}

TEST(VoyageFirstWorld, InSpanish) {
  if (exeMissing()) GTEST_SKIP() << "no game executable";
  playFirstWorld("es");
}

// A fresh process on the saved profile: the title's LOAD GAME, the map restores
// the snapshot, and its next entry flight stores the profile again, member by
// member the same as the entry flight of the process before it stored.
TEST(VoyageOn, AFreshProcessContinuesTheSavedGameAndStoresTheSameProfile) {
  if (exeMissing()) GTEST_SKIP() << "no game executable";
  const fs::path dir = scratch("viaje");
  const MundoUno m = continueFirstWorld("es", dir);
  ASSERT_NE(m.seed, 0);
  // The player goes on from the first world's save through the next entry
  // flight, which stores the profile, and quits a second into that stage.
  Partida first = play(dir, m.seed, "--stop-at asteroides:1:1 --frames 6000");
  expectClean(first);
  ASSERT_NE(first.summary.find("end=stopped"), std::string::npos) << first.summary << "\n" << first.out;
  ASSERT_FALSE(notas(first.out).entrada.empty()) << first.out;
  const engine::Json saved = snapshot(dir);
  ASSERT_TRUE(saved.is_object()) << "the entry flight stored the ship snapshot";
  Partida second = play(dir, m.seed, "--frames 4000");
  ASSERT_EQ(second.rc, 0) << second.out;
  ASSERT_FALSE(second.summary.empty()) << second.out;
  const size_t map = indexOf(second.scenes, "mapa_planetario");
  ASSERT_NE(map, std::string::npos) << second.out;
  ASSERT_NE(indexOf(second.scenes, "asteroides", map), std::string::npos)
      << "the continued game left the map again\n" << second.out;
  const engine::Json again = snapshot(dir);
  ASSERT_TRUE(again.is_object());
  // Member by member; only the map pose moves with the cabin's flight.
  for (auto it = saved.begin(); it != saved.end(); ++it) {
    if (it.key() == "posicionPlanetaria" || it.key() == "rotacionPlanetaria") continue;
    ASSERT_TRUE(again.contains(it.key())) << it.key();
    EXPECT_EQ(again[it.key()], it.value()) << it.key();
  }
  EXPECT_EQ(again.size(), saved.size());
  if (!HasFailure()) fs::remove_all(dir);
}

// Back on the map with the flight's elements, the pilot crafts in the lab the skill
// world 2's gate asks for; the elements it spends are gone from the profile and the
// second world opens.
TEST(VoyageOn, TheLabSpendsTheFlightsElementsAndTheGateOpensTheSecondWorld) {
  if (exeMissing()) GTEST_SKIP() << "no game executable";
  const fs::path dir = scratch("mundo2");
  const MundoUno m = continueFirstWorld("en", dir);
  ASSERT_NE(m.seed, 0);
  std::string tried;
  bool opened = false;
  // The voyage's own seed first; a continued voyage may fare otherwise than one
  // that never stopped, so another seed goes on from the same save if it loses.
  // The pilot may play world 1 again several times for the gate skill's iron and
  // carbon (some 17000 frames a voyage); the two seeds share one frame budget, so
  // the test's time stays bounded.
  long frames = 80000;
  for (int seed : {m.seed, m.seed + 10}) {
    if (frames < 20000) break;
    const fs::path run = dir / std::to_string(seed);
    fs::create_directories(run);
    fs::copy_file(dir / "settings.json", run / "settings.json");
    Partida p = play(run, seed, "--frames " + std::to_string(frames));
    expectClean(p);
    ASSERT_FALSE(p.summary.empty()) << p.out;
    frames -= std::max(0L, summaryField(p.summary, "frames"));
    if (p.summary.find("end=second world") == std::string::npos) {
      tried += "\n  seed " + std::to_string(seed) + ": " + p.summary;
      continue;
    }
    EXPECT_EQ(notas(p.out).titulo, std::vector<std::string>{"LOAD GAME"}) << p.out;
    const long held = lastMapTotal(p.out);
    const long left = summaryField(p.summary, "elements");
    ASSERT_GT(held, 0) << p.out;
    EXPECT_LT(left, held) << "the lab spent elements on the gate skill\n" << p.summary;
    opened = true;
    break;
  }
  EXPECT_TRUE(opened) << "no voyage opened the second world:" << tried;
  if (!HasFailure()) fs::remove_all(dir);
}

namespace {

// The game started again on the first world's save offers LOAD GAME and goes on
// where the player was: level, score, money, relics, elements, lives, skills and
// language. Then the player quits 30 s into the next asteroid stage: what is
// kept is the save the entry flight stored before that world, not what the
// stage brought.
void quitAndContinue(const std::string& idioma) {
  if (exeMissing()) GTEST_SKIP() << "no game executable";
  const fs::path dir = scratch("guardado_" + idioma);
  const MundoUno m = continueFirstWorld(idioma, dir);
  ASSERT_NE(m.seed, 0);
  auto limpio = [](const Partida& p) {
    expectClean(p);
    EXPECT_NE(p.summary.find("end=stopped"), std::string::npos) << p.summary << "\n" << p.out;
  };
  const Notas n1 = notas(m.run.out);
  ASSERT_GE(n1.mapa.size(), 2u) << m.run.out;

  // Started again: LOAD GAME, and the map holds the profile the player left.
  Partida second = play(dir, m.seed, "--stop-at mapa_planetario:1 --frames 6000");
  limpio(second);
  const Notas n2 = notas(second.out);
  EXPECT_EQ(n2.titulo, std::vector<std::string>{"LOAD GAME"}) << second.out;
  ASSERT_EQ(n2.mapa.size(), 1u) << second.out;
  EXPECT_EQ(n2.mapa[0], n1.mapa.back()) << "the continued game is where the player quit";
  EXPECT_EQ(campo(n2.mapa[0], "language"), idioma);

  // Quit 30 s into the next world's asteroid stage; the save kept is the one of
  // the entry flight, so the next start is back on the map before that world.
  Partida third = play(dir, m.seed, "--stop-at asteroides:1:30 --frames 20000");
  limpio(third);
  const Notas n3 = notas(third.out);
  EXPECT_EQ(n3.titulo, std::vector<std::string>{"LOAD GAME"});
  ASSERT_FALSE(n3.entrada.empty()) << third.out;
  EXPECT_EQ(n3.mapa.front(), n1.mapa.back()) << "continued again from the same save";
  ASSERT_EQ(third.scenes.back(), "asteroides") << third.out;
  EXPECT_GT(summaryField(third.summary, "score"), std::strtol(campo(n3.entrada.back(), "score").c_str(), nullptr, 10))
      << "the stage brought something the quit loses\n" << third.summary;
  Partida fourth = play(dir, m.seed, "--stop-at mapa_planetario:1 --frames 6000");
  limpio(fourth);
  const Notas n4 = notas(fourth.out);
  EXPECT_EQ(n4.titulo, std::vector<std::string>{"LOAD GAME"});
  ASSERT_EQ(n4.mapa.size(), 1u) << fourth.out;
  EXPECT_EQ(n4.mapa[0], n3.entrada.back()) << "the save of the entry flight before the quit stage";
  if (!::testing::Test::HasFailure()) fs::remove_all(dir);
}

}  // namespace

TEST(VoyageOn, QuitOnTheMapAndContinueInEnglishThenQuitMidStage) { quitAndContinue("en"); }
TEST(VoyageOn, QuitOnTheMapAndContinueInSpanishThenQuitMidStage) { quitAndContinue("es"); }

// A new start over a damaged save: the game says so, keeps a copy of what it
// could not read, does not offer LOAD GAME for it, and a new game goes on to the
// map without a crash. A row for a damaged settings file and for each way the
// save inside a sound one goes wrong.
TEST(Voyage, ADamagedSaveIsKeptAsideAndANewGameStarts) {
  const fs::path exe = fs::path(ASTRO_BINARY_DIR) / "astrovoyage";
  if (!fs::exists(exe)) GTEST_SKIP() << "no game executable at " << exe;
  auto ajustes = [](const std::string& guardado) {
    engine::Json s = {{"cargarAntesEntrarPlaneta", {{"i", 0}}},
                      {"IdiomaElegido", {{"s", "en"}}},
                      {kSnapshotKey, {{"s", guardado}}}};
    return s.dump();
  };
  const std::string bueno = R"({"vidas": 3, "dinero": 250.0, "score": 900})";
  struct Caso {
    const char* nombre;
    std::string archivo;  // settings.json as the start finds it
    std::string copia;    // the prefix of the copy kept aside
    std::string guardado; // what the copy holds
  };
  const std::string truncado = ajustes(bueno).substr(0, 60);
  const Caso casos[] = {
      {"empty settings file", "", "settings.json.corrupt-", ""},
      {"truncated settings file", truncado, "settings.json.corrupt-", truncado},
      {"truncated save", ajustes(bueno.substr(0, 20)), "settings.json.snapshot-", bueno.substr(0, 20)},
      {"save of the wrong type", ajustes(R"({"vidas": 3, "score": "many"})"), "settings.json.snapshot-",
       R"({"vidas": 3, "score": "many"})"},
      {"huge number in the save", ajustes(R"({"vidas": 3, "dinero": 1e300})"), "settings.json.snapshot-",
       R"({"vidas": 3, "dinero": 1e300})"},
      {"save that is no object", ajustes("[1, 2, 3]"), "settings.json.snapshot-", "[1, 2, 3]"},
  };
  const fs::path dir = fs::temp_directory_path() / ("astro_danado_" + std::to_string(::getpid()));
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::ofstream(dir / "settings.json", std::ios::binary) << c.archivo;
    Partida p = play(dir, 2, "--stop-at mapa_planetario:1 --frames 3000");
    EXPECT_EQ(p.rc, 0) << p.out;
    EXPECT_EQ(p.out.find("runtime error"), std::string::npos) << p.out;
    EXPECT_NE(p.summary.find("end=stopped"), std::string::npos) << p.summary << "\n" << p.out;
    EXPECT_EQ(notas(p.out).titulo, std::vector<std::string>{"NEW GAME"}) << "no LOAD GAME for a damaged save";
    std::vector<fs::path> copias;
    for (auto& e : fs::directory_iterator(dir))
      if (e.path().filename().string().rfind(c.copia, 0) == 0) copias.push_back(e.path());
    ASSERT_EQ(copias.size(), 1u) << p.out;
    std::ifstream in(copias[0], std::ios::binary);
    std::stringstream kept;
    kept << in.rdbuf();
    EXPECT_EQ(kept.str(), c.guardado) << "the copy holds what could not be read";
    EXPECT_NE(p.out.find(copias[0].filename().string()), std::string::npos) << "the terminal says where\n" << p.out;
  }
  if (!HasFailure()) fs::remove_all(dir);
}
