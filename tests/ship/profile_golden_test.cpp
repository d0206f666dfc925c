// The ship snapshot of a profile and of a stage-end record, every stat set to a
// value of its own, against the texts kept in tests/fixtures: an old save must
// keep reading and a new one must keep writing the same bytes.
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "profile_ayuda.hpp"
#include "ship/itemNave2.hpp"
#include "ship/itemsNave.hpp"
#include "ship/snapshot.hpp"

namespace {

std::string leer(const std::string& ruta) {
  std::ifstream f(ruta, std::ios::binary);
  std::ostringstream ss;
  ss << f.rdbuf();
  return ss.str();
}

// Each stat a different value, so a member written under another's name shows.
template <class P>
void rellenar(P& p) {
  int n = 100;
  for (int* v : {&p.experiencia, &p.i_espec, &p.energia, &p.shield, &p.misiles, &p.bombas, &p.vidas, &p.nivels,
                 &p.continues, &p.salvados, &p.capacidad, &p.llevar_salud, &p.attack1, &p.suerte, &p.totalDisparos,
                 &p.velocidad_balas, &p.score, &p.pasos_balas, &p.x_balas, &p.y_balas, &p.cant_balas, &p.Max_balas,
                 &p.mundo, &p.recorrido, &p.kills1, &p.turbo1, &p.critical1, &p.maxturbo1,
                 &p.mundoSeleccionadoAEntrar, &p.MAXSHIELD, &p.MAXTURBO, &p.MAXENERGIA, &p.MAXVELOCIDAD,
                 &p.NEXTLEVEL})
    *v = n++;
  p.dinero = 1234.5f;
  p.velocidad = 7.25f;
  p.dificultad = 3;
  p.cantElementos[2] = 9;
  p.cantidadEspeciales[1] = 4;
  p.cantidadHabilidades[5] = 1;
  p.destruyeFloras = true;
  p.usarExtincion = true;
}

void comparar(const std::string& texto, const std::string& fixture) {
  const std::string esperado = leer(std::string(ASTRO_FIXTURE_DIR) + "/" + fixture);
  if (texto != esperado) std::ofstream(std::string(ASTRO_BINARY_DIR) + "/" + fixture + ".actual", std::ios::binary) << texto;
  EXPECT_EQ(texto, esperado) << "the text written is in " << ASTRO_BINARY_DIR << "/" << fixture << ".actual";
}

TEST_F(PruebaPerfil, FreshSnapshotsMatchTheKeptTexts) {
  comparar(snapshot::texto(*crear("perfil")->addComponent<itemsNave>()), "snapshot_perfil_nuevo.json");
  comparar(snapshot::texto(*crear("registro")->addComponent<itemNave2>()), "snapshot_registro_nuevo.json");
}

TEST_F(PruebaPerfil, ProfileSnapshotMatchesTheKeptText) {
  auto* p = crear("perfil")->addComponent<itemsNave>();
  rellenar(*p);
  comparar(snapshot::texto(*p), "snapshot_perfil.json");
}

TEST_F(PruebaPerfil, StageEndSnapshotMatchesTheKeptText) {
  auto* r = crear("registro")->addComponent<itemNave2>();
  rellenar(*r);
  r->IDIOMA = "es";
  comparar(snapshot::texto(*r), "snapshot_registro.json");
}

}  // namespace
