// Hundreds of damaged saves fed to the snapshot reader: none crashes, and each
// either restores the profile or leaves it exactly as it was.
#include <random>

#include <gtest/gtest.h>

#include "profile_ayuda.hpp"
#include "ship/itemsNave.hpp"
#include "ship/snapshot.hpp"

namespace {

// Makes one damaged text per call from a valid save. The generator state carries over between
// calls, so a case depends on all the draws before it: adding or reordering a draw changes every
// later case.
class Mutador {
 public:
  explicit Mutador(uint32_t semilla) : rng_(semilla) {}

  // Picks one of eight kinds of damage. A cut may keep the full length and a changed byte may be
  // redrawn as itself, so some results are still valid saves. The base must be a JSON object with
  // at least one member, because several branches parse it and pick a member.
  std::string mutar(const std::string& base) {
    switch (entre(0, 7)) {
      case 0: return base.substr(0, static_cast<size_t>(entre(0, static_cast<int>(base.size()))));
      case 1: return cambiarBytes(base);
      case 2: return conMiembro(base, valorRaro());
      case 3: return conMiembro(base, arrayEnorme());
      case 4: return conMiembroTexto(base, anidado(entre(1, 3000)));
      case 5: return sinMiembro(base);
      case 6: {
        std::string t = base;
        t.insert(static_cast<size_t>(entre(0, static_cast<int>(t.size()))), basura());
        return t;
      }
      default: return cambiarBytes(conMiembro(base, valorRaro()));
    }
  }

 private:
  int entre(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }

  // Overwrites one to eight positions, possibly the same one twice. The set mixes JSON punctuation
  // and digits, which keep the text nearly valid, with control and non-UTF-8 bytes. The empty
  // check matters: the position range would otherwise be 0 to -1.
  std::string cambiarBytes(std::string t) {
    static const std::string juego = "{}[],:\"0123456789eE.-+\\ atfnul\x01\x7f\xc3\xb1\xff";
    int n = entre(1, 8);
    for (int i = 0; i < n && !t.empty(); ++i)
      t[static_cast<size_t>(entre(0, static_cast<int>(t.size()) - 1))] =
          juego[static_cast<size_t>(entre(0, static_cast<int>(juego.size()) - 1))];
    return t;
  }

  std::string basura() {
    std::string g;
    int n = entre(1, 40);
    for (int i = 0; i < n; ++i) g.push_back(static_cast<char>(entre(0, 255)));
    return g;
  }

  // Values of the wrong type, sign or size for the member they land on, such as 1e308 or the
  // largest 64-bit integers where an int is expected.
  engine::Json valorRaro() {
    switch (entre(0, 11)) {
      case 0: return "texto";
      case 1: return nullptr;
      case 2: return true;
      case 3: return 1e308;
      case 4: return -1;
      case 5: return std::numeric_limits<int64_t>::max();
      case 6: return std::numeric_limits<uint64_t>::max();
      case 7: return engine::Json::object();
      case 8: return engine::Json::array();
      case 9: return engine::Json::parse(R"({"x": "a", "instanceID": -5})");
      case 10: return engine::Json::parse("[1, 2.5, \"x\", null]");
      default: return 0.5;
    }
  }

  // Far more entries than the profile's own arrays, which hold at most 40, so a reader that takes
  // the length from the file shows up in the size checks.
  engine::Json arrayEnorme() {
    engine::Json a = engine::Json::array();
    int n = entre(1000, 20000);
    for (int i = 0; i < n; ++i) a.push_back(entre(-5, 1000000));
    return a;
  }

  // Nested arrays as text (a value this deep is never built as a JSON tree).
  static std::string anidado(int niveles) {
    // For three levels the text is [[[1]]].
    return std::string(static_cast<size_t>(niveles), '[') + "1" + std::string(static_cast<size_t>(niveles), ']');
  }

  // Puts a marker string in a random member, then swaps it for raw text. The 11 characters
  // replaced are the nine of the marker and its two quotes; a different marker needs a different
  // length.
  std::string conMiembroTexto(const std::string& base, const std::string& valor) {
    std::string t = conMiembro(base, "@@valor@@");
    size_t at = t.find("\"@@valor@@\"");
    return t.replace(at, 11, valor);
  }

  // The upper bound is size minus one, so an empty object would give a reversed range.
  std::string conMiembro(const std::string& base, engine::Json valor) {
    engine::Json j = engine::Json::parse(base);
    auto it = j.begin();
    std::advance(it, entre(0, static_cast<int>(j.size()) - 1));
    it.value() = std::move(valor);
    return j.dump();
  }

  std::string sinMiembro(const std::string& base) {
    engine::Json j = engine::Json::parse(base);
    auto it = j.begin();
    std::advance(it, entre(0, static_cast<int>(j.size()) - 1));
    j.erase(it.key());
    return j.dump();
  }

  std::mt19937 rng_;
};

// Every round resets the profile, damages the same base text and tries to restore it. A success is
// judged by its array sizes, a refusal by comparing the whole snapshot with the one taken just
// before.
TEST_F(PruebaPerfil, DamagedSavesNeverCrashAndNeverHalfRestore) {
  auto* fuente = crear("fuente")->addComponent<itemsNave>();
  fuente->vidas = 4;
  fuente->dinero = 1234.5f;
  fuente->nombreHabilidades[3] = "TURBO I";
  fuente->cantidadHabilidades[3] = 1;
  fuente->cantidadEspeciales[9] = 2;
  // The source differs from a fresh profile in its stats, a skill, a special and its element
  // counts, so a partly applied save would change the snapshot text.
  for (size_t k = 0; k < fuente->cantElementos.size(); ++k) fuente->cantElementos[k] = static_cast<int>(k);
  const std::string base = snapshot::texto(*fuente);

  auto* p = crear("pasarObjetosParametros")->addComponent<itemsNave>();
  const std::string inicial = snapshot::texto(*p);
  // The seed is fixed so that a failing case number can be run again. The standard leaves the
  // distribution's algorithm to the library, so another standard library may draw other cases.
  Mutador mutador(20261218);
  int restaurados = 0, rechazados = 0;
  for (int caso = 0; caso < 400; ++caso) {
    ASSERT_EQ(engine::overwriteFromJson(*p, inicial), "");
    const std::string antes = snapshot::texto(*p);
    const std::string texto = mutador.mutar(base);
    snapshot::Resultado r = snapshot::restaurarDesdeTexto(*p, texto);
    if (r == snapshot::Resultado::Restaurado) {
      ++restaurados;
      EXPECT_EQ(p->cantidadHabilidades.size(), 40u) << caso;
      EXPECT_EQ(p->nombreHabilidades.size(), 40u) << caso;
      EXPECT_EQ(p->cantidadEspeciales.size(), 10u) << caso;
      EXPECT_EQ(p->cantElementos.size(), 25u) << caso;
      EXPECT_EQ(p->elementosQuimicosNave.size(), 5u) << caso;
    } else {
      ++rechazados;
      EXPECT_EQ(snapshot::texto(*p), antes) << "case " << caso << ": " << texto.substr(0, 200);
    }
  }
  // The mutations reach both outcomes.
  EXPECT_GT(restaurados, 20);
  EXPECT_GT(rechazados, 100);
}

}  // namespace
