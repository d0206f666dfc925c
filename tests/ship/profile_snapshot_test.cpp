// The ship snapshot: its members, bit-for-bit round trips through the stored
// settings, the reader's copy rules and bad saves.
#include <cfloat>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>

#include <gtest/gtest.h>

#include "profile_ayuda.hpp"
#include "ship/itemNave2.hpp"
#include "ship/itemsNave.hpp"
#include "ship/portadores.hpp"
#include "ship/snapshot.hpp"

namespace {

// Returns the top-level member names in the order in which the parsed JSON walks them. The two
// order tests compare this list with lists that are not alphabetical, so they hold only while
// engine::Json keeps members in text order; a JSON type that sorted its keys would break them.
std::vector<std::string> miembros(const std::string& texto) {
  std::vector<std::string> out;
  engine::Json j = engine::Json::parse(texto);
  for (auto it = j.begin(); it != j.end(); ++it) out.push_back(it.key());
  return out;
}

// Pins names, order, array lengths and value types of a fresh profile's text. Adding, renaming or
// moving a stored field changes the save layout and has to be matched here. The lengths are not
// uniform: 25 element counts go with 40 element names.
TEST_F(PruebaPerfil, ProfileSnapshotHasItsFiftySixMembersInOrder) {
  auto* p = crear("pasarObjetosParametros")->addComponent<itemsNave>();
  const std::vector<std::string> esperados = {
      "cantElementos", "nombreElementos", "experiencia", "i_espec", "energia", "shield", "misiles", "bombas", "vidas",
      "nivels", "continues", "salvados", "capacidad", "llevar_salud", "attack1", "suerte", "totalDisparos", "dinero",
      "velocidad", "velocidad_balas", "score", "pasos_balas", "x_balas", "y_balas", "cant_balas", "Max_balas", "mundo",
      "recorrido", "kills1", "turbo1", "critical1", "maxturbo1", "mundoSeleccionadoAEntrar", "dificultad", "MAXSHIELD",
      "MAXTURBO", "MAXENERGIA", "MAXVELOCIDAD", "NEXTLEVEL", "nombreHabilidades", "cantidadHabilidades",
      "objSkillsPowerups", "nombreEspeciales", "cantidadEspeciales", "precioElementos", "cajaElementosQuimico", "TAM",
      "posicionPlanetaria", "rotacionPlanetaria", "pesosDeEspeciales", "conteoGolpesParedesMineral", "destruyeFloras",
      "detienePlanetasGO", "quitaClimasGO", "nextFoes", "usarExtincion"};
  std::string t = snapshot::texto(*p);
  EXPECT_EQ(miembros(t), esperados);
  engine::Json j = engine::Json::parse(t);
  EXPECT_EQ(j["cantElementos"].size(), 25u);
  EXPECT_EQ(j["nombreElementos"].size(), 40u);
  EXPECT_EQ(j["nombreElementos"][0], "");
  EXPECT_EQ(j["nombreHabilidades"].size(), 40u);
  EXPECT_EQ(j["nombreHabilidades"][39], "-1");
  EXPECT_EQ(j["nombreEspeciales"][2], "Difusion");
  EXPECT_EQ(j["pesosDeEspeciales"], engine::Json::parse("[15,8,3,11,10,12,7,2,20,30]"));
  // An unlinked object reference is still written as an object, with identity 0, and not as null
  // or left out. The check on the element box below covers the linked case.
  EXPECT_EQ(j["objSkillsPowerups"], engine::Json::parse(R"({"instanceID": 0})"));
  EXPECT_EQ(j["posicionPlanetaria"], engine::Json::parse(R"({"x": 0.0, "y": 0.0, "z": 0.0})"));
  EXPECT_TRUE(j["dificultad"].is_number_integer());
  EXPECT_TRUE(j["usarExtincion"].is_boolean());
  // A linked element box is written as its run-time identity.
  engine::GameObject* caja = crear("cajaElementos");
  p->cajaElementosQuimico = caja;
  j = engine::Json::parse(snapshot::texto(*p));
  EXPECT_EQ(j["cajaElementosQuimico"]["instanceID"], caja->serial());
}

// The record's text differs from the profile's 56 members: it has no TAM, posicionPlanetaria,
// rotacionPlanetaria or pesosDeEspeciales, and adds IDIOMA and nombrePowerups, so 56 - 4 + 2 = 54.
// totalDisparos also stands later, after velocidad. Array defaults differ too: 30 element names
// instead of 40, and empty skill names instead of "-1".
TEST_F(PruebaPerfil, RecordSnapshotHasItsFiftyFourMembersInOrder) {
  auto* r = crear("pasarObjetosParametrosFinalNivel")->addComponent<itemNave2>();
  const std::vector<std::string> esperados = {
      "cantElementos", "nombreElementos", "experiencia", "i_espec", "energia", "shield", "misiles", "bombas", "vidas",
      "nivels", "continues", "salvados", "capacidad", "llevar_salud", "attack1", "suerte", "dinero", "velocidad",
      "totalDisparos", "velocidad_balas", "score", "pasos_balas", "x_balas", "y_balas", "cant_balas", "Max_balas",
      "mundo", "recorrido", "kills1", "turbo1", "critical1", "maxturbo1", "mundoSeleccionadoAEntrar", "dificultad",
      "IDIOMA", "MAXSHIELD", "MAXTURBO", "MAXENERGIA", "MAXVELOCIDAD", "NEXTLEVEL", "nombreHabilidades",
      "cantidadHabilidades", "objSkillsPowerups", "nombreEspeciales", "cantidadEspeciales", "nombrePowerups",
      "precioElementos", "cajaElementosQuimico", "conteoGolpesParedesMineral", "destruyeFloras", "detienePlanetasGO",
      "quitaClimasGO", "nextFoes", "usarExtincion"};
  std::string t = snapshot::texto(*r);
  EXPECT_EQ(miembros(t), esperados);
  engine::Json j = engine::Json::parse(t);
  EXPECT_EQ(j["nombreElementos"].size(), 30u);
  EXPECT_EQ(j["nombreHabilidades"], engine::Json(std::vector<std::string>(40, "")));
  EXPECT_EQ(j["nombrePowerups"].size(), 40u);
  EXPECT_EQ(j["NEXTLEVEL"], 0);
}

// A profile whose every stored field holds an unusual value.
void llenarPerfil(itemsNave& p) {
  // Gives each count its own value (1, 38, 75 and so on up to 889 at index 24), so an entry read
  // into the wrong place shows. Indexes 3 and 4 are then replaced by the two ends of int.
  for (size_t k = 0; k < p.cantElementos.size(); ++k) p.cantElementos[k] = static_cast<int>(k * 37 + 1);
  p.cantElementos[3] = std::numeric_limits<int>::max();
  p.cantElementos[4] = std::numeric_limits<int>::min();
  // The two names carry a quote, a backslash, a letter outside ASCII and a newline, which JSON
  // text must escape or encode and the reader must turn back unchanged.
  p.nombreElementos[0] = "ORO \"puro\" \\ ñ";
  p.nombreElementos[39] = "Extraño\n4";
  p.experiencia = 123456;
  p.i_espec = -1;
  p.energia = 7;
  p.shield = 66;
  p.misiles = 12;
  p.bombas = 4;
  p.vidas = 3;
  p.nivels = 9;
  p.continues = 2;
  p.salvados = 5;
  p.capacidad = 150;
  p.llevar_salud = 8;
  p.attack1 = 11;
  p.suerte = 13;
  p.totalDisparos = 6;
  // 0.1 has no exact binary form. The round-trip test expects it in the text as "0.1", the short
  // form that reads back to the same float, not the longer digits of the float widened to double.
  p.dinero = 0.1f;
  // The smallest positive float is subnormal; writing too few digits or flushing tiny values to
  // zero would lose it.
  p.velocidad = std::numeric_limits<float>::denorm_min();
  p.velocidad_balas = 14;
  p.score = 2000000000;
  p.pasos_balas = 15;
  p.x_balas = 16;
  p.y_balas = 17;
  p.cant_balas = 18;
  p.Max_balas = 19;
  p.mundo = 20;
  p.recorrido = 21;
  p.kills1 = 22;
  p.turbo1 = 23;
  p.critical1 = 24;
  p.maxturbo1 = 25;
  p.mundoSeleccionadoAEntrar = 4;
  // The lowest value 16 bits can hold. It suits the plain round trip only: a restore brings a
  // negative difficulty up to 0, so llenarPerfilJugable replaces it.
  p.dificultad = -32768;
  p.MAXSHIELD = 95;
  p.MAXTURBO = 14;
  p.MAXENERGIA = 9;
  // Larger than 16 bits can hold, so storing this member in a narrower type would change it.
  p.MAXVELOCIDAD = 70000;
  p.NEXTLEVEL = 1600;
  for (int k = 0; k < 40; ++k) {
    p.nombreHabilidades[static_cast<size_t>(k)] = "HABILIDAD " + std::to_string(k);
    p.cantidadHabilidades[static_cast<size_t>(k)] = k % 3;
  }
  p.nombreEspeciales[0] = "Torrente";
  p.cantidadEspeciales = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  // Float edge cases: both ends of the range, the smallest normal value, negative zero, a
  // subnormal (7.0e-39 lies below FLT_MIN), 16777216 = 2^24, and fractions such as 1/3 that need
  // many digits. Exactly 25 entries are given, one for each element.
  p.precioElementos = {FLT_MAX, -FLT_MAX, FLT_MIN, -0.0f, 1e-7f, 16777216.0f, 3.14159274f, 0.3f, 2.5f, 1.0f / 3.0f,
                       100.0f, 0.0f, 1e30f, 7.0e-39f, 123.456f, 5.0f, 6.0f, 7.0f, 8.0f, 9.0f, 10.0f, 11.0f, 12.0f, 13.0f, 14.0f};
  p.TAM = 5;
  p.posicionPlanetaria = Vector3Guardado(-12.5f, 0.1f, 1e6f);
  p.rotacionPlanetaria = Vector3Guardado(359.99f, 0.0f, 90.0f);
  p.conteoGolpesParedesMineral = true;
  p.detienePlanetasGO = true;
  p.usarExtincion = true;
}

// The same with every value a restore keeps as it is: each at an edge of its range.
void llenarPerfilJugable(itemsNave& p) {
  // The base fill has to come first, because the lines after it overwrite just those values that a
  // restore would change, such as 3 lives or skill counts of 2. Called last, it would bring them
  // back.
  llenarPerfil(p);
  p.cantElementos[3] = 1000000;
  p.cantElementos[4] = 0;
  p.vidas = 2;
  p.dificultad = 2;
  p.MAXVELOCIDAD = 200;
  for (size_t k = 0; k < p.cantidadHabilidades.size(); ++k) p.cantidadHabilidades[k] = static_cast<int>(k % 2);
  // With the capacity of 150 set by the base fill and the weights 15, 8, 3, 11, 10, 12, 7, 2, 20
  // and 30, the limits that matter are 150/15 = 10, 150/20 = 7 (rounded down) and 150/30 = 5. Each
  // kind is limited on its own: the first kind alone already fills the capacity.
  p.cantidadEspeciales = {10, 2, 3, 4, 5, 6, 7, 8, 7, 5};  // at most capacity / weight
}

// Compares the stored bytes because == is too weak here: it calls 0.0f and -0.0f equal, so a lost
// sign would go unnoticed.
bool mismosBits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Reads through engine::overwriteFromJson and not through a restore, so no range is applied and
// the extreme values of llenarPerfil must come back untouched. An empty string from the reader
// means that there was no error.
TEST_F(PruebaPerfil, ASnapshotWrittenByTheGameReadsBackBitForBit) {
  auto* p = crear("pasarObjetosParametros")->addComponent<itemsNave>();
  llenarPerfil(*p);
  std::string t = snapshot::texto(*p);
  auto* otro = crear("otro")->addComponent<itemsNave>();
  ASSERT_EQ(engine::overwriteFromJson(*otro, t), "");
  EXPECT_EQ(snapshot::texto(*otro), t);
  // Equal texts alone would not prove equal floats if the writer dropped digits, since two
  // different values could then print alike. The bits are therefore checked as well.
  for (size_t k = 0; k < p->precioElementos.size(); ++k)
    EXPECT_TRUE(mismosBits(otro->precioElementos[k], p->precioElementos[k])) << k;
  EXPECT_TRUE(mismosBits(otro->velocidad, p->velocidad));
  EXPECT_EQ(engine::Json::parse(t)["dinero"].dump(), "0.1");
}

TEST_F(PruebaPerfil, AFullProfileSurvivesTheSettingsFileAndANewRun) {
  auto* p = crear("pasarObjetosParametros")->addComponent<itemsNave>();
  llenarPerfilJugable(*p);
  ASSERT_TRUE(snapshot::guardar(*p));
  const std::string escrito = snapshot::texto(*p);
  // The expected arrays are copied out here because the world is torn down further on; from then
  // on the test uses these copies and no longer touches p.
  const auto nombres = p->nombreHabilidades;
  const auto cuentas = p->cantidadHabilidades;
  const auto especiales = p->cantidadEspeciales;
  const auto elementos = p->cantElementos;

  releerAjustes();  // a new run reads the file from disk
  EXPECT_EQ(engine::settings().getString(snapshot::clave), escrito);
  // The explicit reset destroys the old world before the new one is built. Assigning the new
  // pointer alone would construct the second world while the first still existed.
  mundo_.reset();
  mundo_ = std::make_unique<engine::World>();
  mundo_->createScene("mapa_planetario");
  engine::GameObject* mapa = mundo().instantiate(engine::Template{portadores::mapa});
  auto* q = mapa->getComponent<itemsNave>();
  // These three members get values unlike the saved ones (1 against 1600, prices of 2, a pose of
  // 5, 5, 5), so the last checks can tell a member left alone from one that was restored.
  q->NEXTLEVEL = 1;
  q->precioElementos.assign(25, 2.0f);
  q->posicionPlanetaria = Vector3Guardado(5, 5, 5);
  // Called without a list of known skill names, so made-up names such as "HABILIDAD 0" are kept.
  // With the list, an unknown name would be replaced by "-1".
  ASSERT_EQ(snapshot::restaurar(*q), snapshot::Resultado::Restaurado);

  EXPECT_EQ(q->totalDisparos, 6);
  EXPECT_EQ(q->nivels, 9);
  EXPECT_EQ(q->dificultad, 2);
  EXPECT_EQ(q->score, 2000000000);
  EXPECT_EQ(q->experiencia, 123456);
  EXPECT_EQ(q->energia, 7);
  EXPECT_EQ(q->suerte, 13);
  EXPECT_EQ(q->shield, 66);
  EXPECT_EQ(q->misiles, 12);
  EXPECT_EQ(q->bombas, 4);
  EXPECT_EQ(q->vidas, 2);
  EXPECT_EQ(q->continues, 2);
  EXPECT_TRUE(mismosBits(q->dinero, 0.1f));
  EXPECT_EQ(q->capacidad, 150);
  EXPECT_EQ(q->kills1, 22);
  EXPECT_EQ(q->velocidad_balas, 14);
  EXPECT_EQ(q->MAXSHIELD, 95);
  EXPECT_EQ(q->MAXVELOCIDAD, 200);
  EXPECT_TRUE(mismosBits(q->velocidad, std::numeric_limits<float>::denorm_min()));
  EXPECT_EQ(q->MAXTURBO, 14);
  EXPECT_EQ(q->MAXENERGIA, 9);
  EXPECT_TRUE(q->conteoGolpesParedesMineral);
  EXPECT_FALSE(q->destruyeFloras);
  EXPECT_TRUE(q->detienePlanetasGO);
  EXPECT_TRUE(q->usarExtincion);
  EXPECT_EQ(q->nombreHabilidades, nombres);
  EXPECT_EQ(q->cantidadHabilidades, cuentas);
  EXPECT_EQ(q->cantidadEspeciales, especiales);
  EXPECT_EQ(q->cantElementos, elementos);
  // A restore fills the ship's grid as well as the flat list: with a side of 5, flat index 3 is
  // row 0, column 3.
  EXPECT_EQ(q->elementosQuimicosNave[0][3], 1000000);
  // Not taken from the snapshot: the next-level factor, the prices and the map pose.
  EXPECT_EQ(q->NEXTLEVEL, 1);
  EXPECT_EQ(q->precioElementos, std::vector<float>(25, 2.0f));
  EXPECT_EQ(glm::vec3(q->posicionPlanetaria), glm::vec3(5, 5, 5));
  // The names of the specials and the selected world are not restored either: the saved values
  // were "Torrente" and 4, and the profile keeps its own "Torrent" and -1.
  EXPECT_EQ(q->nombreEspeciales[0], "Torrent");
  EXPECT_EQ(q->mundoSeleccionadoAEntrar, -1);
}

TEST_F(PruebaPerfil, ProfileAndRecordSnapshotsOfOneShipRestoreTheSameValues) {
  auto* p = crear("pasarObjetosParametros")->addComponent<itemsNave>();
  // The playable values are needed so that the checks compare what was saved and not what the
  // ranges made of it; element count 24, for one, has to equal the source's 889.
  llenarPerfilJugable(*p);
  auto* r = crear("pasarObjetosParametrosFinalNivel")->addComponent<itemNave2>();
  // The record as the ship fills it from the same values.
  r->dificultad = p->dificultad;
  r->score = p->score;
  r->experiencia = p->experiencia;
  r->capacidad = p->capacidad;
  r->energia = p->energia;
  r->nivels = p->nivels;
  r->suerte = p->suerte;
  r->shield = p->shield;
  r->misiles = p->misiles;
  r->bombas = p->bombas;
  r->vidas = p->vidas;
  r->continues = p->continues;
  r->dinero = p->dinero;
  r->kills1 = p->kills1;
  r->velocidad = p->velocidad;
  r->velocidad_balas = p->velocidad_balas;
  r->totalDisparos = p->totalDisparos;
  r->MAXSHIELD = p->MAXSHIELD;
  r->MAXVELOCIDAD = p->MAXVELOCIDAD;
  r->MAXENERGIA = p->MAXENERGIA;
  r->MAXTURBO = p->MAXTURBO;
  r->NEXTLEVEL = p->NEXTLEVEL;
  // The profile's own text has no such member, so this also checks that a restore copes with an
  // extra one from the record.
  r->IDIOMA = "es";
  r->conteoGolpesParedesMineral = p->conteoGolpesParedesMineral;
  r->detienePlanetasGO = p->detienePlanetasGO;
  r->usarExtincion = p->usarExtincion;
  r->cantElementos = p->cantElementos;
  r->cantidadHabilidades = p->cantidadHabilidades;
  r->nombreHabilidades = p->nombreHabilidades;
  r->cantidadEspeciales = p->cantidadEspeciales;

  // Both targets start as fresh profiles. Members that a restore does not take therefore keep the
  // same defaults on both sides, which is what makes comparing the whole texts valid.
  auto* desdePerfil = crear("a")->addComponent<itemsNave>();
  auto* desdeRegistro = crear("b")->addComponent<itemsNave>();
  ASSERT_EQ(snapshot::restaurarDesdeTexto(*desdePerfil, snapshot::texto(*p)), snapshot::Resultado::Restaurado);
  ASSERT_EQ(snapshot::restaurarDesdeTexto(*desdeRegistro, snapshot::texto(*r)), snapshot::Resultado::Restaurado);
  EXPECT_EQ(snapshot::texto(*desdePerfil), snapshot::texto(*desdeRegistro));
  EXPECT_EQ(desdeRegistro->cantElementos[24], p->cantElementos[24]);  // a record's grid side is 5
}

TEST_F(PruebaPerfil, AHandWrittenSaveWithTheSameMemberNamesReads) {
  auto* p = crear("pasarObjetosParametros")->addComponent<itemsNave>();
  // Values set beforehand, to show that the restore replaces them: lives come from the text, while
  // the missiles, absent from it, go to 0 instead of staying at 3.
  p->vidas = 1;
  p->misiles = 3;
  // Members may come in a different order and many may be missing. 5.0e2 is accepted for an int
  // because its value is whole, 4 lives are brought down to 2, and a one-entry skill list leaves
  // slot 1 at "-1".
  const char* texto = R"(
    { "usarExtincion": true, "dinero": 100, "score": 5.0e2, "vidas": 4,
      "nombreHabilidades": ["TURBO I"], "cantidadHabilidades": [2],
      "posicionPlanetaria": [1, 2, 3], "cajaElementosQuimico": {"instanceID": 77},
      "comentario": "members without a field are ignored" })";
  ASSERT_EQ(snapshot::restaurarDesdeTexto(*p, texto), snapshot::Resultado::Restaurado);
  EXPECT_EQ(p->dinero, 100.0f);
  EXPECT_EQ(p->score, 500);
  EXPECT_EQ(p->vidas, 2);
  EXPECT_TRUE(p->usarExtincion);
  EXPECT_TRUE(p->encontrarHabilidad("TURBO I"));
  EXPECT_EQ(p->nombreHabilidades[1], "-1");
  // Missing members take the fresh profile's values.
  EXPECT_EQ(p->misiles, 0);
  EXPECT_EQ(p->MAXSHIELD, 80);
}

// One unusable save: a label for the failure trace, the raw text, and the result the reader must
// report for it.
struct CasoMalo {
  const char* nombre;
  std::string texto;
  snapshot::Resultado resultado;
};

// Builds the bad texts shared by the two damage tests; bueno must be a sound snapshot, since two
// cases are cuts of it. Many cases put a valid "vidas": 9 ahead of the faulty member, so a reader
// that applied members as it met them would be caught with the lives changed.
std::vector<CasoMalo> casosMalos(const std::string& bueno) {
  // Only empty and blank texts count as no save; the rest are unreadable. The numeric cases step
  // past their types: 40000 is above the 16-bit limit of 32767, and 1e300 is above FLT_MAX, about
  // 3.4e38. The oversized case holds a string of tamanoMaximo characters, so the braces and name
  // around it take the text over the limit.
  return {
      {"empty", "", snapshot::Resultado::SinSnapshot},
      {"blank", "  \n\t", snapshot::Resultado::SinSnapshot},
      {"truncated", bueno.substr(0, bueno.size() / 2), snapshot::Resultado::Ilegible},
      {"last brace lost", bueno.substr(0, bueno.size() - 1), snapshot::Resultado::Ilegible},
      {"not JSON", "vidas=3", snapshot::Resultado::Ilegible},
      {"array", "[1, 2, 3]", snapshot::Resultado::Ilegible},
      {"number", "42", snapshot::Resultado::Ilegible},
      {"null", "null", snapshot::Resultado::Ilegible},
      {"string for an int", R"({"vidas": 9, "score": "many"})", snapshot::Resultado::Ilegible},
      {"int out of range", R"({"vidas": 9, "score": 1e20})", snapshot::Resultado::Ilegible},
      {"16-bit out of range", R"({"vidas": 9, "dificultad": 40000})", snapshot::Resultado::Ilegible},
      {"fraction for an int", R"({"vidas": 9.5})", snapshot::Resultado::Ilegible},
      {"wrong array entry", R"({"vidas": 9, "cantidadHabilidades": [1, "x"]})", snapshot::Resultado::Ilegible},
      {"object for an array", R"({"vidas": 9, "cantElementos": {"a": 1}})", snapshot::Resultado::Ilegible},
      {"bool as number", R"({"vidas": 9, "nextFoes": 1})", snapshot::Resultado::Ilegible},
      {"float too large", R"({"vidas": 9, "dinero": 1e300})", snapshot::Resultado::Ilegible},
      {"deep nesting", std::string(100000, '[') + std::string(100000, ']'), snapshot::Resultado::Ilegible},
      {"deep member", R"({"vidas": 9, "x": )" + std::string(40, '[') + std::string(40, ']') + "}",
       snapshot::Resultado::Ilegible},
      {"oversized", "{\"nombreElementos\": [\"" + std::string(snapshot::tamanoMaximo, 'a') + "\"]}",
       snapshot::Resultado::Ilegible},
  };
}

TEST_F(PruebaPerfil, ABadSaveRestoresNothingAndSaysWhy) {
  auto* fuente = crear("fuente")->addComponent<itemsNave>();
  llenarPerfil(*fuente);
  auto* p = crear("pasarObjetosParametros")->addComponent<itemsNave>();
  // Non-default values, so that resetting the profile to its defaults on a bad save would fail the
  // test just as a partial restore would.
  p->vidas = 3;
  p->nombreHabilidades[2] = "RADAR";
  p->cantidadHabilidades[2] = 1;
  const std::string antes = snapshot::texto(*p);
  for (const CasoMalo& c : casosMalos(snapshot::texto(*fuente))) {
    SCOPED_TRACE(c.nombre);
    int avisos = engine::logCount(engine::LogLevel::Warning);
    EXPECT_EQ(snapshot::restaurarDesdeTexto(*p, c.texto), c.resultado);
    EXPECT_EQ(snapshot::texto(*p), antes);
    // Each bad case must log at least one warning, the empty and blank texts included.
    EXPECT_GT(engine::logCount(engine::LogLevel::Warning), avisos);
  }
}

// A damaged save in a sound settings file: the reader keeps a copy of it as a file
// of its own before the next save replaces it, once per damaged text, and says where.
TEST_F(PruebaPerfil, AStoredDamagedSaveIsKeptAsideOnceBeforeAnythingReplacesIt) {
  namespace fs = std::filesystem;
  // Lists the kept copies from disk at each call: files beside the settings file whose names start
  // with its name plus ".snapshot-". Directory order is unspecified, so callers use the count, or
  // the first entry once they know there is just one.
  auto copias = [&] {
    std::vector<fs::path> out;
    const fs::path ruta(ajustes_.ruta());
    const std::string prefijo = ruta.filename().string() + ".snapshot-";
    for (auto& e : fs::directory_iterator(ruta.parent_path()))
      if (e.path().filename().string().rfind(prefijo, 0) == 0) out.push_back(e.path());
    return out;
  };
  // Opened in binary mode so that no newline translation can hide a difference in the
  // byte-for-byte comparison.
  auto leer = [](const fs::path& f) {
    std::ifstream in(f, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  };
  auto* fuente = crear("fuente")->addComponent<itemsNave>();
  llenarPerfil(*fuente);
  auto* p = crear("pasarObjetosParametros")->addComponent<itemsNave>();
  const std::string antes = snapshot::texto(*p);
  for (const CasoMalo& c : casosMalos(snapshot::texto(*fuente))) {
    SCOPED_TRACE(c.nombre);
    // Removes the copy left by the previous case; otherwise the count of one below would not speak
    // for this case.
    for (const fs::path& f : copias()) fs::remove(f);
    // Stores the text straight into the settings, as snapshot::guardar would write a sound
    // snapshot of a profile. The save must succeed before the settings are read again, or the
    // damaged text would not be on disk.
    engine::settings().setString(snapshot::clave, c.texto);
    ASSERT_TRUE(engine::settings().save());
    releerAjustes();  // a new run reads the damaged save
    int avisos = engine::logCount(engine::LogLevel::Warning);
    EXPECT_EQ(snapshot::restaurar(*p), c.resultado);
    EXPECT_EQ(snapshot::texto(*p), antes);
    if (c.resultado == snapshot::Resultado::SinSnapshot) {
      EXPECT_TRUE(copias().empty()) << "nothing saved is nothing to keep";
      continue;
    }
    const std::vector<fs::path> una = copias();
    ASSERT_EQ(una.size(), 1u);
    EXPECT_EQ(una[0].extension(), ".bad");
    EXPECT_EQ(leer(una[0]), c.texto) << "the copy holds the damaged save byte for byte";
    EXPECT_GT(engine::logCount(engine::LogLevel::Warning), avisos);
    // Asked again (the title asks at every tap of LOAD GAME), and in the next run: still one copy.
    snapshot::restaurar(*p);
    releerAjustes();
    snapshot::restaurar(*p);
    EXPECT_EQ(copias().size(), 1u);
  }
  // A new save replaces the damaged one and reads; the copies stay.
  const size_t guardadas = copias().size();
  // One copy is left at this point, that of the last case, because each case cleared the one
  // before. The source profile holds values out of range, such as 3 lives, yet the restore
  // succeeds: ranges adjust values and do not reject the save.
  ASSERT_TRUE(snapshot::guardar(*fuente));
  EXPECT_EQ(snapshot::restaurar(*p), snapshot::Resultado::Restaurado);
  EXPECT_EQ(copias().size(), guardadas);
  for (const fs::path& f : copias()) fs::remove(f);
}

// A load request with nothing stored still returns true, meaning that the request was taken up and
// not that values were read. The profile stays as it was, and the key goes back to 0 on disk too,
// so the next run does not ask again.
TEST_F(PruebaPerfil, ContinueBeforeAnyWorldKeepsTheNewGameProfile) {
  engine::settings().setInt(snapshot::claveCargar, 1);  // "continue" right after a new game
  engine::GameObject* mapa = mundo().instantiate(engine::Template{portadores::mapa});
  auto* p = mapa->getComponent<itemsNave>();
  p->vidas = 3;
  const std::string antes = snapshot::texto(*p);
  EXPECT_TRUE(snapshot::restaurarSiSePide(*p));
  EXPECT_EQ(snapshot::texto(*p), antes);
  // The default of -1 tells a key written as 0 from a key that is absent.
  EXPECT_EQ(engine::settings().getInt(snapshot::claveCargar, -1), 0);
  releerAjustes();
  EXPECT_EQ(engine::settings().getInt(snapshot::claveCargar, -1), 0);  // saved
  EXPECT_FALSE(snapshot::restaurarSiSePide(*p));                      // asked once only
}

TEST_F(PruebaPerfil, RestoreIsAskedThroughTheLoadKey) {
  auto* fuente = crear("fuente")->addComponent<itemsNave>();
  fuente->vidas = 2;
  // The save exists before the first request, so the false that follows is due to the absent key
  // and not to a lack of anything to restore.
  snapshot::guardar(*fuente);
  auto* p = crear("pasarObjetosParametros")->addComponent<itemsNave>();
  EXPECT_FALSE(snapshot::restaurarSiSePide(*p));  // key absent
  EXPECT_EQ(p->vidas, 0);
  engine::settings().setInt(snapshot::claveCargar, 1);
  EXPECT_TRUE(snapshot::restaurarSiSePide(*p));
  EXPECT_EQ(p->vidas, 2);
  EXPECT_EQ(engine::settings().getInt(snapshot::claveCargar, -1), 0);
}

TEST_F(PruebaPerfil, ArraysOfAnotherLengthAreCopiedAsFarAsBothReach) {
  struct Caso {
    const char* nombre;
    // First the lengths written into the save and its grid side, then how many entries of each
    // array are expected to arrive.
    int elementos, habilidades, especiales, tam;
    int elementosCopiados, habilidadesCopiadas, especialesCopiadas;
  };
  // Element counts copied are the least of the side squared, the entries given and 25: side 2
  // gives 4, and side 9 gives 81, cut to 25. A side of -1 must give 0 although its square is 1,
  // and a side of 1000000 must still give 25 although its square does not fit a 32-bit int.
  for (Caso c : {Caso{"short", 3, 5, 2, 5, 3, 5, 2}, Caso{"long", 100, 80, 20, 5, 25, 40, 10},
                 Caso{"small side", 25, 40, 10, 2, 4, 40, 10}, Caso{"large side", 100, 40, 10, 9, 25, 40, 10},
                 Caso{"negative side", 25, 40, 10, -1, 0, 40, 10}, Caso{"huge side", 25, 40, 10, 1000000, 25, 40, 10},
                 Caso{"empty", 0, 0, 0, 5, 0, 0, 0}}) {
    SCOPED_TRACE(c.nombre);
    engine::Json j = engine::Json::object();
    j["cantElementos"] = std::vector<int>(static_cast<size_t>(c.elementos), 7);
    j["cantidadHabilidades"] = std::vector<int>(static_cast<size_t>(c.habilidades), 1);
    j["nombreHabilidades"] = std::vector<std::string>(static_cast<size_t>(c.habilidades), "H");
    j["cantidadEspeciales"] = std::vector<int>(static_cast<size_t>(c.especiales), 4);
    j["TAM"] = c.tam;
    // Four of the heaviest special weigh 4 * 30 = 120, so 200 leaves the saved counts of 4 uncut.
    j["capacidad"] = 200;  // room for the specials
    auto* p = crear("pasarObjetosParametros")->addComponent<itemsNave>();
    // Marks the entries with values unlike the saved 7 and 4, so those beyond the copied part can
    // be seen to keep what the profile held. The skill arrays are not marked; their remaining
    // slots are expected at the empty state, 0 and "-1".
    p->cantElementos.assign(25, 1);
    p->cantidadEspeciales.assign(10, 2);
    ASSERT_EQ(snapshot::restaurarDesdeTexto(*p, j.dump()), snapshot::Resultado::Restaurado);
    ASSERT_EQ(p->cantElementos.size(), 25u);
    ASSERT_EQ(p->cantidadHabilidades.size(), 40u);
    ASSERT_EQ(p->nombreHabilidades.size(), 40u);
    ASSERT_EQ(p->cantidadEspeciales.size(), 10u);
    for (int k = 0; k < 25; ++k) EXPECT_EQ(p->cantElementos[static_cast<size_t>(k)], k < c.elementosCopiados ? 7 : 1) << k;
    for (int k = 0; k < 40; ++k) {
      EXPECT_EQ(p->cantidadHabilidades[static_cast<size_t>(k)], k < c.habilidadesCopiadas ? 1 : 0) << k;
      EXPECT_EQ(p->nombreHabilidades[static_cast<size_t>(k)], k < c.habilidadesCopiadas ? "H" : "-1") << k;
    }
    for (int k = 0; k < 10; ++k) EXPECT_EQ(p->cantidadEspeciales[static_cast<size_t>(k)], k < c.especialesCopiadas ? 4 : 2) << k;
    EXPECT_EQ(p->TAM, 5);  // the grid side itself is not copied
    // Removes this case's profile before the next case creates another under the same name.
    mundo().destroy(&p->gameObject());
    mundo().flushDestroyed();
  }
}

}  // namespace
