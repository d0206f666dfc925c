// The ship profile: load, special weights, the skill table, the status panel
// texts and the stage-end copy.
#include <map>

#include <gtest/gtest.h>

#include "profile_ayuda.hpp"
#include "core/datosEnEscenas.hpp"
#include "ship/itemNave2.hpp"
#include "ship/itemsNave.hpp"
#include "ship/portadores.hpp"

namespace {

itemsNave* perfilNuevo(engine::GameObject* o) { return o->addComponent<itemsNave>(); }

// Missiles and bombs weigh one each and a special weighs its table entry: 10 + 5 = 15, and one of
// index 9 adds 30 to give 45. The result is returned and also kept in CapacidadActual.
TEST_F(PruebaPerfil, CarriedLoadCountsMissilesBombsAndWeightedSpecials) {
  auto* p = perfilNuevo(crear("pasarObjetosParametros"));
  p->misiles = 10;
  p->bombas = 5;
  EXPECT_EQ(p->calcularCapacidad(), 15);
  p->cantidadEspeciales[9] = 1;  // Extinction
  EXPECT_EQ(p->calcularCapacidad(), 45);
  EXPECT_EQ(p->CapacidadActual, 45);
  // Every weight of the table, one of each: 15+8+3+11+10+12+7+2+20+30.
  p->misiles = p->bombas = 0;
  // With one of each special and no missiles or bombs, the load is the plain sum of the weights,
  // so a single changed weight shows.
  p->cantidadEspeciales.assign(10, 1);
  EXPECT_EQ(p->calcularCapacidad(), 118);
}

// Two full int counts already exceed the range before the special is multiplied by 30. The total
// has to stop at the largest int, because a wrapped negative load would look like free room.
TEST_F(PruebaPerfil, CarriedLoadSaturatesInsteadOfOverflowing) {
  auto* p = perfilNuevo(crear("pasarObjetosParametros"));
  p->misiles = std::numeric_limits<int>::max();
  p->bombas = std::numeric_limits<int>::max();
  p->cantidadEspeciales[9] = std::numeric_limits<int>::max();
  EXPECT_EQ(p->calcularCapacidad(), std::numeric_limits<int>::max());
  p->cantidadEspeciales.resize(3);  // a short stock array from a scene counts as far as it goes
  p->misiles = 1;
  p->bombas = 0;
  // Three entries against ten weights: one missile plus one special of weight 15 gives 16, and the
  // missing seven count as none.
  p->cantidadEspeciales = {1, 0, 0};
  EXPECT_EQ(p->calcularCapacidad(), 16);
}

// An empty slot is named "-1" and has count 0. Owning a skill takes a matching name and a count
// above zero, so even a search for "-1" fails, and the index field stays at 0.
TEST_F(PruebaPerfil, AFreshProfileOwnsNoSkill) {
  auto* p = perfilNuevo(crear("pasarObjetosParametros"));
  ASSERT_EQ(p->nombreHabilidades.size(), 40u);
  for (const auto& n : p->nombreHabilidades) EXPECT_EQ(n, "-1");
  EXPECT_FALSE(p->encontrarHabilidad("TURBO I"));
  EXPECT_FALSE(p->encontrarHabilidad("-1"));  // every slot has count 0
  EXPECT_EQ(p->varibleGlobalIndiceHabilidad, 0);
}

// agregarPowerUps looks for the slot that already carries the name and raises its count from 0 to
// 1. A second call finds it owned, returns false and leaves the count at 1. A successful search
// leaves the slot, here 7, in varibleGlobalIndiceHabilidad.
TEST_F(PruebaPerfil, AddingASkillGrantsItOnce) {
  auto* p = perfilNuevo(crear("pasarObjetosParametros"));
  // Slot 0 holds another skill that isn't owned, so a search that stopped at the first free slot
  // would grant the wrong one.
  p->nombreHabilidades[0] = "BLINDAJE I";
  p->cantidadHabilidades[0] = 0;
  p->nombreHabilidades[7] = "TURBO I";
  EXPECT_TRUE(p->agregarPowerUps("TURBO I"));
  EXPECT_EQ(p->cantidadHabilidades[7], 1);
  EXPECT_TRUE(p->encontrarHabilidad("TURBO I"));
  EXPECT_EQ(p->varibleGlobalIndiceHabilidad, 7);
  EXPECT_FALSE(p->agregarPowerUps("TURBO I"));
  EXPECT_EQ(p->cantidadHabilidades[7], 1);
  EXPECT_FALSE(p->encontrarHabilidad("turbo i"));  // exact comparison
}

// A name that no slot carries must change no count at all; in particular, a failed search must not
// be taken for slot 0. With the names cut to three while the counts keep 40, the search ends at
// the shorter array and still grants the skill in slot 0.
TEST_F(PruebaPerfil, AddingASkillThatNoSlotNamesGrantsNothing) {
  auto* p = perfilNuevo(crear("pasarObjetosParametros"));
  p->nombreHabilidades[0] = "BLINDAJE I";  // slot 0 not owned: it must stay so
  EXPECT_FALSE(p->agregarPowerUps("ESCUDO XXL"));
  EXPECT_EQ(p->cantidadHabilidades, std::vector<int>(40, 0));
  p->nombreHabilidades.resize(3);  // a short table from a scene
  EXPECT_FALSE(p->agregarPowerUps("ESCUDO XXL"));
  EXPECT_TRUE(p->agregarPowerUps("BLINDAJE I"));
}

class PesosEspeciales : public PruebaPerfil {
 protected:
  // Order matters: the text table supplies the localized names and the "Lives" object marks the
  // panel as present, so both exist before iniciarPrimeraVez() collects the names.
  itemsNave* conPanel(const std::string& idioma) {
    crearTablaTextos(idioma);
    crear("Lives");
    auto* p = perfilNuevo(crear("pasarObjetosParametros"));
    p->iniciarPrimeraVez();
    return p;
  }
};

// The names are kept in upper case and the argument is compared regardless of case, so
// "devastation" and "DEVASTATION" both weigh 20.
TEST_F(PesosEspeciales, LocalizedNamesInAnyCaseGiveTheirWeights) {
  auto* p = conPanel("en");
  EXPECT_TRUE(p->nombresEspecialesListos());
  EXPECT_EQ(p->devastation, engine::toUpper(mundo().find("objetoIdioma")->getComponent<class_idiomas>()->Devastacion));
  struct Caso {
    const char* nombre;
    int peso;
  };
  for (Caso c : {Caso{"Devastation", 20}, Caso{"devastation", 20}, Caso{"DEVASTATION", 20}, Caso{"Torrent", 15},
                 Caso{"Constriction", 12}, Caso{"extinction", 30}}) {
    SCOPED_TRACE(c.nombre);
    EXPECT_EQ(p->pesosCapacidadEspecial(c.nombre), c.peso);
  }
}

// The comparison must pair "ó" with "Ó", which take two bytes each in UTF-8, so a byte-by-byte
// ASCII conversion would miss them. The accented names are put in the table before
// iniciarPrimeraVez() reads it.
TEST_F(PesosEspeciales, SpanishNamesWithAccentsMatchInAnyCase) {
  class_idiomas* t = crearTablaTextos("es");
  t->Devastacion = "Devastación";
  t->Constriccion = "Constricción";
  crear("Lives");
  auto* p = perfilNuevo(crear("pasarObjetosParametros"));
  p->iniciarPrimeraVez();
  EXPECT_EQ(p->pesosCapacidadEspecial("devastación"), 20);
  EXPECT_EQ(p->pesosCapacidadEspecial("CONSTRICCIÓN"), 12);
}

// The match covers the whole name: an extra "!" is enough to miss, and "Devastacion" is no name in
// the English table. The answer is then 0, so adding it to a load changes nothing.
TEST_F(PesosEspeciales, AnUnknownNameWeighsNothingAndNeverLessThanNothing) {
  auto* p = conPanel("en");
  for (const char* n : {"Devastation!", "", "Devastacion", "-1"}) {
    SCOPED_TRACE(n);
    EXPECT_EQ(p->pesosCapacidadEspecial(n), 0);
  }
}

// Same steps as conPanel() but without the "Lives" object. The names are then not collected,
// devastation stays empty, and even a correct name weighs 0.
TEST_F(PruebaPerfil, WithoutTheStatusPanelEveryWeightIsZero) {
  crearTablaTextos("en");
  auto* p = perfilNuevo(crear("pasarObjetosParametros"));
  p->iniciarPrimeraVez();
  EXPECT_FALSE(p->nombresEspecialesListos());
  EXPECT_EQ(p->pesosCapacidadEspecial("Devastation"), 0);
  EXPECT_TRUE(p->devastation.empty());
}

// Returns the text of the first pair with that label. A label that isn't there gives "(missing)",
// so the comparison fails with a readable message.
std::string textoDe(const std::vector<std::pair<std::string, std::string>>& t, const std::string& etiqueta) {
  for (auto& [e, texto] : t)
    if (e == etiqueta) return texto;
  return "(missing)";
}

// The numbers can be followed by hand: at level 3 the next level shows 14400, nine times the 1600
// of NEXTLEVEL, and the load is 10 + 5 + 4 * 20 = 95 against a capacity of 60.
TEST_F(PruebaPerfil, StatusPanelTexts) {
  crearTablaTextos("en");
  crear("Lives");
  auto* p = perfilNuevo(crear("pasarObjetosParametros"));
  p->nivels = 3;
  p->NEXTLEVEL = 1600;
  p->misiles = 10;
  p->bombas = 5;
  p->capacidad = 60;
  p->dinero = 12.5f;
  p->suerte = 7;
  p->continues = 2;
  p->cantidadEspeciales[8] = 4;
  auto t = p->textosPanelEstado();
  EXPECT_EQ(t.size(), 29u);
  EXPECT_EQ(textoDe(t, "NextLevel"), "NEXT LV: 14400");
  EXPECT_EQ(textoDe(t, "loadcapacity"), "CAPACITY: 95/60");
  EXPECT_EQ(textoDe(t, "Cash"), "CASH: 12.5");
  EXPECT_EQ(textoDe(t, "luck"), "LUCK: 7%");
  EXPECT_EQ(textoDe(t, "continuesjuego"), "CONTINUES: 2");
  EXPECT_EQ(textoDe(t, "SpecialsPowers"), "SPECIALS POWERS");
  EXPECT_EQ(textoDe(t, "devastation"), "DEVASTATION: 4");
}

// Multiplying two values of this size would overflow an int. No "Lives" object is made here, so
// the texts can be built without a panel to show them.
TEST_F(PruebaPerfil, NextLevelTextNeverOverflows) {
  crearTablaTextos("en");
  auto* p = perfilNuevo(crear("pasarObjetosParametros"));
  p->nivels = std::numeric_limits<int>::max();
  p->NEXTLEVEL = std::numeric_limits<int>::max();
  // Past level 8 the ship's threshold is 999999, whatever the factor.
  EXPECT_EQ(textoDe(p->textosPanelEstado(), "NextLevel"), "NEXT LV: 999999");
}

// Of the three arrays in the scene, the element counts are kept, while the weights and the skill
// names are replaced by the component's own. The grid is filled row by row: cell [1][2] is count 1
// * 5 + 2 = 7, which holds 8, and [4][4] is count 24, which holds 25.
TEST_F(PruebaPerfil, CreationBuildsTheElementGridFromTheCounts) {
  engine::GameObject* o = mundo().build(engine::Json::parse(R"({"name": "pasarObjetosParametros",
    "components": [{"type": "itemsNave", "cantElementos": [1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25],
                    "pesosDeEspeciales": [0,0,0,0,0,0,0,0,0,-50], "nombreHabilidades": ["A", "B"]}]})"));
  auto* p = o->getComponent<itemsNave>();
  ASSERT_EQ(p->elementosQuimicosNave.size(), 5u);
  EXPECT_EQ(p->elementosQuimicosNave[1][2], 8);
  EXPECT_EQ(p->elementosQuimicosNave[4][4], 25);
  EXPECT_EQ(p->pesosDeEspeciales, std::vector<int>({15, 8, 3, 11, 10, 12, 7, 2, 20, 30}));
  EXPECT_EQ(p->nombreHabilidades, std::vector<std::string>(40, "-1"));
}

// TAM can come from a scene, so the grid uses ladoRejilla(), which stays within 64 even for a
// million. A side of 7 needs 49 cells but there are 25 counts; cell [6][6] would be number 48 and
// must read as 0.
TEST_F(PruebaPerfil, ElementGridWithAnOddSideStaysInsideTheCounts) {
  for (int tam : {-3, 0, 7, 1000000}) {
    SCOPED_TRACE(tam);
    auto* p = crear("perfil")->addComponent<itemsNave>();
    p->TAM = tam;
    p->cantElementos.assign(25, 1);
    p->construirRejilla();
    size_t lado = static_cast<size_t>(p->ladoRejilla());
    EXPECT_EQ(p->elementosQuimicosNave.size(), lado);
    EXPECT_LE(lado, 64u);
    if (lado == 7) {
      EXPECT_EQ(p->elementosQuimicosNave[6][6], 0);  // beyond the 25 counts
    }
  }
}

// Fills a stage-end record as the ship does at the end of a flight.
itemNave2* registroLleno(engine::GameObject* fin) {
  // The object must hold both itemNave2 and datosEnEscenas, as the stage-end template does;
  // neither pointer is checked.
  auto* r = fin->getComponent<itemNave2>();
  r->nivels = 4;
  r->score = 900;
  r->capacidad = 70;
  r->experiencia = 3000;
  r->energia = 5;
  r->suerte = 9;
  r->shield = 60;
  r->misiles = 12;
  r->bombas = 3;
  r->vidas = 2;
  r->continues = 1;
  r->dinero = 250.75f;
  r->kills1 = 44;
  r->velocidad_balas = 8;
  r->MAXSHIELD = 90;
  r->MAXVELOCIDAD = 3;
  r->velocidad = 1.5f;
  r->MAXTURBO = 12;
  r->MAXENERGIA = 6;
  r->NEXTLEVEL = 1600;
  r->totalDisparos = 4;
  r->IDIOMA = "es";
  r->nextFoes = true;
  r->usarExtincion = true;
  // The difficulty and the prices differ from those the map test gives its own profile, so a copy
  // that took them by mistake would show.
  r->dificultad = 2;
  r->precioElementos.assign(25, 99.0f);
  r->cantidadHabilidades[3] = 1;
  r->nombreHabilidades[3] = "TURBO I";
  r->cantidadEspeciales[2] = 6;
  // The offset of 100 keeps these counts apart from small defaults: the last one, index 24,
  // becomes 124.
  for (int k = 0; k < 25; ++k) r->cantElementos[static_cast<size_t>(k)] = k + 100;
  auto* d = fin->getComponent<datosEnEscenas>();
  d->posicionPlanetaria = {1, 2, 3};
  d->rotacionPlanetaria = {0, 90, 0};
  return r;
}

// The filled record exists before the map carrier, whose components look for it when created. One
// step then runs start, and the checks cover the stats, skills, specials, grid, planet pose and
// language.
TEST_F(PruebaPerfil, TheMapProfileTakesTheFlightResultBeforeItsFirstFrame) {
  class_idiomas* tabla = crearTablaTextos("en");
  // The text is saved beforehand so that the last check can tell a reloaded table from one where
  // just the language code changed.
  const std::string vidasEn = tabla->vidas;
  engine::GameObject* fin = portadores::crearFinalNivel();
  registroLleno(fin);
  engine::GameObject* mapa = mundo().instantiate(engine::Template{portadores::mapa});
  auto* p = mapa->getComponent<itemsNave>();
  // Set after creation and before the step, so these are the profile's own values when the copy
  // runs.
  p->dificultad = 1;
  p->precioElementos.assign(25, 5.0f);
  mundo().step(0.02);  // start: the stage-end copy
  EXPECT_EQ(p->nivels, 4);
  EXPECT_EQ(p->score, 900);
  EXPECT_EQ(p->dinero, 250.75f);
  EXPECT_EQ(p->velocidad, 1.5f);
  EXPECT_EQ(p->NEXTLEVEL, 1600);
  EXPECT_EQ(p->totalDisparos, 4);
  EXPECT_TRUE(p->nextFoes);
  EXPECT_TRUE(p->usarExtincion);
  EXPECT_FALSE(p->destruyeFloras);
  EXPECT_EQ(glm::vec3(p->posicionPlanetaria), glm::vec3(1, 2, 3));
  EXPECT_EQ(glm::vec3(p->rotacionPlanetaria), glm::vec3(0, 90, 0));
  EXPECT_TRUE(p->encontrarHabilidad("TURBO I"));
  EXPECT_EQ(p->cantidadEspeciales[2], 6);
  EXPECT_EQ(p->cantElementos[24], 124);
  EXPECT_EQ(p->elementosQuimicosNave[4][4], 124);
  // Not copied: the difficulty and the element prices.
  EXPECT_EQ(p->dificultad, 1);
  EXPECT_EQ(p->precioElementos[0], 5.0f);
  // The text table takes the flight's language.
  EXPECT_EQ(tabla->IDIOMA, "es");
  EXPECT_NE(tabla->vidas, vidasEn);
}

// Each array is copied up to the shorter length and the rest keeps the profile's values: counts
// {7, 8} over twenty-five 3s give 7, 8, 3 and so on. The skill tables must stay at 40 slots, since
// the four-entry record overwrites the first four and doesn't resize them.
TEST_F(PruebaPerfil, StageEndCopyWithShortRecordArraysCopiesAsFarAsTheyReach) {
  engine::GameObject* fin = portadores::crearFinalNivel();
  auto* r = registroLleno(fin);
  r->cantElementos = {7, 8};
  r->cantidadEspeciales = {1};
  r->cantidadHabilidades = {0, 0, 0, 5};
  r->nombreHabilidades = {"", "", "", "RADAR"};
  auto* p = perfilNuevo(crear("pasarObjetosParametros"));
  p->cantElementos.assign(25, 3);
  p->cantidadEspeciales.assign(10, 2);
  p->recargarVariablesAMenuPlanetario();
  EXPECT_EQ(p->cantElementos[0], 7);
  EXPECT_EQ(p->cantElementos[1], 8);
  EXPECT_EQ(p->cantElementos[2], 3);
  EXPECT_EQ(p->cantidadEspeciales, std::vector<int>({1, 2, 2, 2, 2, 2, 2, 2, 2, 2}));
  EXPECT_EQ(p->cantidadHabilidades.size(), 40u);
  EXPECT_EQ(p->nombreHabilidades.size(), 40u);
  EXPECT_TRUE(p->encontrarHabilidad("RADAR"));
}

// The score serves as a witness: with no record to read, it must keep its 77 and not fall to a
// default.
TEST_F(PruebaPerfil, WithoutAStageEndCarrierTheCopyDoesNothing) {
  auto* p = perfilNuevo(crear("pasarObjetosParametros"));
  p->score = 77;
  p->recargarVariablesAMenuPlanetario();
  EXPECT_EQ(p->score, 77);
}

}  // namespace

namespace {

// The object's name is what ties a label to the panel, so it must equal the name that the profile
// looks for.
engine::ui::Text* etiquetaEn(engine::World& w, const char* nombre) {
  return w.createObject(nombre)->addComponent<engine::ui::Text>();
}

// The labels are found in the first step and written later, when colocarValoresCajaHerramientas
// runs. The stats are changed in between, so the texts must come from the values at the time of
// that call.
TEST_F(PruebaPerfil, TheStatusPanelFillsTheLabelsTheSceneHas) {
  crearTablaTextos("en");
  engine::ui::Text* vidas = etiquetaEn(mundo(), "Lives");
  engine::ui::Text* siguiente = etiquetaEn(mundo(), "NextLevel");
  engine::ui::Text* devastacion = etiquetaEn(mundo(), "devastation");
  auto* p = crear("pasarObjetosParametros")->addComponent<itemsNave>();
  mundo().step(0.02);  // before the first frame: the panel is looked up
  EXPECT_EQ(p->Lives.get(), vidas);
  EXPECT_FALSE(p->Cash);  // missing labels are skipped
  p->vidas = 3;
  p->nivels = 3;
  p->NEXTLEVEL = 1600;
  p->cantidadEspeciales[8] = 2;
  // Called by its name in a string, so this also checks that the method is registered with the
  // engine under that name.
  ASSERT_TRUE(p->invoke("colocarValoresCajaHerramientas"));
  EXPECT_EQ(vidas->text, "LIVES: 3");
  EXPECT_EQ(siguiente->text, "NEXT LV: 14400");
  EXPECT_EQ(devastacion->text, "DEVASTATION: 2");
}

// "Lives" decides whether the panel is looked up at all. The "NextLevel" label does exist here,
// yet its reference stays empty, and a direct call to fill the panel leaves the text as it was.
TEST_F(PruebaPerfil, WithoutTheLivesLabelThePanelIsNotBound) {
  crearTablaTextos("en");
  engine::ui::Text* siguiente = etiquetaEn(mundo(), "NextLevel");
  siguiente->text = "sin cambiar";
  auto* p = crear("pasarObjetosParametros")->addComponent<itemsNave>();
  mundo().step(0.02);
  p->colocarValoresCajaHerramientas();
  EXPECT_FALSE(p->NextLevel);
  EXPECT_EQ(siguiente->text, "sin cambiar");
}

}  // namespace

namespace {

// Stands in for an element box and records each cell it is told to show. A repeated cell
// overwrites its entry, so the map's size counts different cells and not calls.
class cajaPrueba : public engine::Behaviour, public vistaCajaElementos {
 public:
  std::map<std::pair<int, int>, int> celdas;
  void mostrarCeldaElemento(int i, int j, int n) override { celdas[{i, j}] = n; }
};

TEST_F(PruebaPerfil, ElementBoxesShowEachCellWithItsCount) {
  auto* p = crear("pasarObjetosParametros")->addComponent<itemsNave>();
  // Every fourth count is zero, so the test can tell whether empty cells are reported too. Cell
  // {1, 2} is count 7 and shows 7; {0, 4} and {4, 0} are counts 4 and 20 and show 0.
  for (int k = 0; k < 25; ++k) p->cantElementos[static_cast<size_t>(k)] = k % 4 == 0 ? 0 : k;
  p->rellenarMatrixGraficaVender();  // no sell box yet: nothing happens
  auto* caja = crear("caja")->addComponent<cajaPrueba>();
  auto* venta = crear("venta")->addComponent<cajaPrueba>();
  // The two boxes are handed over differently: the first as an argument, the sell box by assigning
  // through the reference that the call returns.
  p->CajaElementosQuimico(&caja->gameObject());
  p->CajaElementosQuimicoVender() = &venta->gameObject();
  p->rellenarMatrixGrafica();
  // The size is checked before the lookups, because operator[] on a map adds a missing cell with
  // value 0 and would hide it.
  ASSERT_EQ(caja->celdas.size(), 25u);
  EXPECT_EQ((caja->celdas[{1, 2}]), 7);
  EXPECT_EQ((caja->celdas[{0, 3}]), 3);
  EXPECT_EQ((caja->celdas[{0, 4}]), 0);
  EXPECT_EQ((caja->celdas[{4, 0}]), 0);
  // The first fill must leave the sell box alone; it has a call of its own, which then gives it
  // the same cells.
  EXPECT_TRUE(venta->celdas.empty());
  p->rellenarMatrixGraficaVender();
  EXPECT_EQ(venta->celdas, caja->celdas);
}

}  // namespace
