// Skill slots, the lab display and status list layouts, the world gate and
// the shield repair.
#include <algorithm>
#include <filesystem>

#include <gtest/gtest.h>

#include "../ajustes_propios.hpp"
#include "../ship/etapa_prueba.hpp"
#include "engine/settings.hpp"
#include "engine/ui/widgets.hpp"
#include "interface/class_idiomas.hpp"
#include "lab/activarTurboConSkill.hpp"
#include "core/datosEnEscenas.hpp"
#include "lab/habilidades_rules.hpp"
#include "lab/leerItemsLabxlsx.hpp"
#include "lab/mostrarBotonSkillsPlaneta.hpp"
#include "lab/posicionarSkillEnMenuStatus.hpp"
#include "lab/repararEscudo.hpp"
#include "lab/skillsPowerUpsLista.hpp"
#include "lab/skillsPowerups.hpp"
#include "ship/itemsNave.hpp"

namespace {

std::vector<std::string> filas(int n, const std::string& prefijo) {
  std::vector<std::string> v;
  for (int i = 0; i < n; ++i) v.push_back(prefijo + std::to_string(i));
  return v;
}

TEST(Habilidades, RanurasDePaginasDe5_10Y3Filas) {
  // The pages are joined in order, so slot 12 is row 7 of the second page (5 + 7), and names come
  // out in capitals. The first column takes 13 slots, 30 apart from y = 340 down to -20; slot 13
  // starts the second column at the top again.
  const auto r = habilidades::ranurasLab(filas(5, "a"), filas(10, "b"), filas(3, "c"));
  ASSERT_EQ(r.size(), 18u);
  struct {
    int slot;
    const char* nombre;
    glm::vec2 pos;
  } casos[] = {
      {0, "A0", {100, 340}}, {4, "A4", {100, 220}},  {5, "B0", {100, 190}}, {12, "B7", {100, -20}},
      {13, "B8", {360, 340}}, {14, "B9", {360, 310}}, {15, "C0", {360, 280}}, {17, "C2", {360, 220}},
  };
  for (const auto& c : casos) {
    EXPECT_EQ(r[static_cast<size_t>(c.slot)].slot, c.slot);
    EXPECT_EQ(r[static_cast<size_t>(c.slot)].nombre, c.nombre);
    EXPECT_EQ(r[static_cast<size_t>(c.slot)].posicion, c.pos) << c.slot;
  }
  // Unnamed rows take no slot; no more than 40 slots.
  EXPECT_EQ(habilidades::ranurasLab({"x", "", "y"}, {}, {}).back().slot, 1);
  EXPECT_EQ(habilidades::ranurasLab(filas(30, "a"), filas(30, "b"), {}).size(), 40u);
}

TEST(Habilidades, ListaDeEstadoEnTresColumnas) {
  struct {
    int contador;
    // Entries are 30 apart from y = 200. The first column holds 0 to 15, ending at 200 - 15 * 30 =
    // -250, and 16 and 32 each open a new column.
    glm::vec2 pos;
  } casos[] = {{0, {-120, 200}}, {15, {-120, -250}}, {16, {100, 200}}, {17, {100, 170}}, {32, {280, 200}}};
  for (const auto& c : casos) EXPECT_EQ(habilidades::posicionLista(c.contador), c.pos) << c.contador;
}

TEST(Habilidades, NombresDeFilasDeUnaTabla) {
  // The first field is the Spanish name and the second the English one. The comment line is
  // skipped, the \r\n ending is tolerated, and the blank line ends the table, so AFTER is not
  // returned.
  const char* texto = "# comment\nTURBO I ES;TURBO I;1;10\r\n;ONLY ENGLISH;2;1\nROW3;ROW3 EN\n\nAFTER;AFTER\n";
  EXPECT_EQ(habilidades::nombresFilas(texto, "es"), (std::vector<std::string>{"TURBO I ES", "", "ROW3"}));
  EXPECT_EQ(habilidades::nombresFilas(texto, "en"), (std::vector<std::string>{"TURBO I", "ONLY ENGLISH", "ROW3 EN"}));
  // A language without a column still gives one empty name per row, so the number of rows does not
  // depend on the language.
  EXPECT_EQ(habilidades::nombresFilas(texto, "fr"), (std::vector<std::string>{"", "", ""}));
}

// A small map scene with what the gate works with: the text table, the pilot's profile, the notice
// and the gate's own button. The cases set the world and the skills owned, call the gate by hand,
// then read the notice and the button's position.
class Puerta : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::setLogQuiet(true);
    world.createScene("mapa");
    tabla = world.createObject("objetoIdioma")->addComponent<class_idiomas>();
    perfil = world.createObject("pasarObjetosParametros")->addComponent<itemsNave>();
    aviso = world.createObject("avisoNoEntrar");
    textoAviso = aviso->addComponent<engine::ui::Text>();
    engine::GameObject* b = world.createObject("botonEntrar");
    b->transform().setLocalPosition({5, 6, 7});
    puerta = b->addComponent<mostrarBotonSkillsPlaneta>();
    world.stepFixedFrames(1);
    // One slot is named in English and the other in Spanish, so a skill has to be matched by
    // either of its names, whatever the language in play.
    perfil->nombreHabilidades[3] = "ATMOSPHERE BREAKER I";
    perfil->nombreHabilidades[4] = "ROMPEDOR ATMOSFERA II";
  }
  engine::World world;
  prueba::AjustesPropios ajustes_{"puerta"};
  class_idiomas* tabla = nullptr;
  itemsNave* perfil = nullptr;
  engine::GameObject* aviso = nullptr;
  engine::ui::Text* textoAviso = nullptr;
  mostrarBotonSkillsPlaneta* puerta = nullptr;
};

TEST_F(Puerta, MundosDosYTresEnLosDosIdiomas) {
  // World 1 asks for no skill, world 2 for the first breaker and world 3 for the second. Owning
  // the first does not open world 3.
  struct {
    const char* idioma;
    int mundo;
    int ranuraPropia;  // -1: none owned
    bool abierta;
    const char* habilidad;
  } casos[] = {
      {"en", 1, -1, true, ""},
      {"en", 2, -1, false, "ATMOSPHERE BREAKER I"},
      {"es", 2, -1, false, "ROMPEDOR ATMOSFERA I"},
      {"en", 2, 3, true, ""},
      {"en", 3, -1, false, "ATMOSPHERE BREAKER II"},
      {"es", 3, -1, false, "ROMPEDOR ATMOSFERA II"},
      {"es", 3, 4, true, ""},  // owned under its Spanish name
      {"en", 3, 3, false, "ATMOSPHERE BREAKER II"},
  };
  for (const auto& c : casos) {
    tabla->ajustarIdioma(c.idioma);
    perfil->mundoSeleccionadoAEntrar = c.mundo;
    std::fill(perfil->cantidadHabilidades.begin(), perfil->cantidadHabilidades.end(), 0);
    if (c.ranuraPropia >= 0) perfil->cantidadHabilidades[static_cast<size_t>(c.ranuraPropia)] = 1;
    // Hidden by hand before each case, so that a notice left by the previous one cannot be taken
    // for this one's.
    aviso->setActive(false);
    puerta->entrarAMundoSeleccionado();
    const std::string caso = std::string(c.idioma) + " " + std::to_string(c.mundo);
    EXPECT_EQ(aviso->activeSelf(), !c.abierta) << caso;
    // A closed gate is moved aside in x only and keeps its y and z. The same button serves all the
    // cases, so an open gate after a closed one must also bring x back to 5.
    EXPECT_EQ(puerta->transform().localPosition(), c.abierta ? glm::vec3(5, 6, 7) : glm::vec3(-4150, 6, 7)) << caso;
    if (!c.abierta) {
      EXPECT_EQ(textoAviso->text, tabla->avisoNoEntrar + c.habilidad) << caso;
    }
  }
}

TEST_F(Puerta, SinNombresDelLaboratorioLaPuertaLeeLasTablas) {
  // The lab has not named the slots yet (it was never opened): the recipe
  // tables tell the slot of the skill, whatever order the pages load in.
  std::fill(perfil->nombreHabilidades.begin(), perfil->nombreHabilidades.end(), "-1");
  int ranura = -1;
  // The slot is written through the pointer even when the answer is false because the skill is not
  // owned. That is how the test learns which count to raise.
  EXPECT_FALSE(habilidades::tieneHabilidad(*perfil, "ATMOSPHERE BREAKER I", &ranura));
  ASSERT_GE(ranura, 0);
  perfil->cantidadHabilidades[static_cast<size_t>(ranura)] = 1;
  perfil->mundoSeleccionadoAEntrar = 2;
  tabla->ajustarIdioma("es");
  puerta->entrarAMundoSeleccionado();
  EXPECT_FALSE(aviso->activeSelf());
  EXPECT_EQ(puerta->transform().localPosition(), glm::vec3(5, 6, 7));
  // Starts at a value that is neither a slot nor the -1 of "not found", so the comparison below
  // proves that the call wrote it.
  int es = -2;
  EXPECT_TRUE(habilidades::tieneHabilidad(*perfil, "ROMPEDOR ATMOSFERA I", &es));
  EXPECT_EQ(es, ranura);
  EXPECT_FALSE(habilidades::tieneHabilidad(*perfil, "NO SUCH SKILL"));
}

TEST_F(Puerta, LaVitrinaDelLaboratorioNombraLasRanurasYMuestraLasPropias) {
  // The language is stored before the display is created, since the names it gives the slots on
  // its first frame follow that choice.
  engine::settings().setString("IdiomaElegido", "en");
  auto* vitrina = world.createObject("skillsLab")->addComponent<skillsPowerups>();
  world.stepFixedFrames(1);
  const auto tablas = habilidades::ranurasDeTablas();
  ASSERT_FALSE(tablas.empty());
  EXPECT_EQ(perfil->nombreHabilidades[0], tablas[0].en);
  ASSERT_TRUE(vitrina->powerupsVectos[0]);
  EXPECT_FALSE(vitrina->powerupsVectos[0]->activeSelf());
  // Raises the count of the named skill's slot and shows its entry, which was hidden while the
  // skill was not owned.
  vitrina->acomodarHabilidades(tablas[0].en);
  EXPECT_EQ(perfil->cantidadHabilidades[0], 1);
  EXPECT_TRUE(vitrina->powerupsVectos[0]->activeSelf());
  vitrina->acomodarHabilidades("NO SUCH SKILL");  // changes no count
  EXPECT_EQ(std::count(perfil->cantidadHabilidades.begin(), perfil->cantidadHabilidades.end(), 1), 1);
}

// The lab's display, its pages, the status list and the text table read the
// language from one place (the stored choice), whatever a carrier still holds.
TEST_F(Puerta, ElLaboratorioYLaTablaDeTextosHablanElMismoIdioma) {
  struct {
    const char* guardado;
    const char* portador;  // the map carrier's own copy, left from an earlier visit
    // In the first two cases the carrier disagrees with the stored choice, so a component that
    // followed the carrier would fail. "al" is neither of the two languages and falls back to
    // English.
    const char* idioma;
  } casos[] = {{"es", "en", "es"}, {"en", "es", "en"}, {"al", "al", "en"}};
  const auto tablas = habilidades::ranurasDeTablas();
  ASSERT_GT(tablas.size(), 3u);
  for (const auto& c : casos) {
    // A new world for each case, so the components start under that case's stored language and not
    // with what an earlier case left behind.
    engine::World w;
    engine::settings().setString("IdiomaElegido", c.guardado);
    class_idiomas* t = w.createObject("objetoIdioma")->addComponent<class_idiomas>();
    engine::GameObject* portador = w.createObject("pasarObjetosParametros");
    itemsNave* p = portador->addComponent<itemsNave>();
    portador->addComponent<datosEnEscenas>()->IdiomaElegido = c.portador;
    p->cantidadHabilidades[3] = 1;
    auto* pagina = w.createObject("contenidoPowerupsComb1")->addComponent<leerItemsLabxlsx>();
    auto* lista = w.createObject("listaSkills")->addComponent<skillsPowerUpsLista>();
    w.createObject("skillsLab")->addComponent<skillsPowerups>();
    w.stepFixedFrames(1);
    EXPECT_EQ(t->IDIOMA, c.idioma) << c.guardado;
    EXPECT_EQ(pagina->IdiomaSeleccionado(), c.idioma) << c.guardado;
    EXPECT_EQ(lista->idiomaSeleccionado, c.idioma) << c.guardado;
    EXPECT_EQ(p->nombreHabilidades[3], std::string(c.idioma) == "es" ? tablas[3].es : tablas[3].en) << c.guardado;
  }
}

// A saved game keeps the slot names of the language it was played in: it finds
// its skills in either language, before and after the lab names the slots again.
TEST_F(Puerta, UnaPartidaGuardadaEnCualquierIdiomaEncuentraSusHabilidades) {
  const auto tablas = habilidades::ranurasDeTablas();
  ASSERT_GT(tablas.size(), 4u);
  // The names a save may hold: none yet, Spanish, English, or a different skill's name in the slot
  // under test.
  enum Nombres { SinNombrar, EnEspanol, EnIngles, OtraHabilidad };
  struct {
    Nombres guardada;   // how the save named the slots
    const char* juego;  // the language played now
    bool abreLab;       // the lab names the slots before the look-up
    int esperada;       // slot found for the owned skill, -1 none
  } casos[] = {
      {SinNombrar, "en", false, 3}, {SinNombrar, "es", false, 3}, {EnEspanol, "en", false, 3},
      {EnEspanol, "es", false, 3},  {EnIngles, "es", false, 3},   {EnIngles, "en", false, 3},
      {EnEspanol, "en", true, 3},   {EnIngles, "es", true, 3},    {OtraHabilidad, "en", false, -1},
  };
  for (const auto& c : casos) {
    for (size_t i = 0; i < perfil->nombreHabilidades.size(); ++i) {
      // Slots past the end of the recipe tables have no skill and stay at "-1" whatever the
      // language of the save.
      const bool hay = i < tablas.size();
      perfil->nombreHabilidades[i] = c.guardada == SinNombrar || !hay ? "-1"
                                     : c.guardada == EnIngles         ? tablas[i].en
                                                                      : tablas[i].es;
    }
    // Slot 3 now bears the name of the next skill. The look-up must answer -1 here and not fall
    // back on the slot's place in the tables, or the pilot would be credited with a skill the save
    // does not name.
    if (c.guardada == OtraHabilidad) perfil->nombreHabilidades[3] = tablas[4].es;
    std::fill(perfil->cantidadHabilidades.begin(), perfil->cantidadHabilidades.end(), 0);
    perfil->cantidadHabilidades[3] = 1;
    engine::settings().setString("IdiomaElegido", c.juego);
    if (c.abreLab) {
      // The display renames the slots on its first frame. The count in slot 3 has to go on meaning
      // the same skill under its new name.
      world.createObject("skillsLab")->addComponent<skillsPowerups>();
      world.stepFixedFrames(1);
      EXPECT_EQ(perfil->nombreHabilidades[3], std::string(c.juego) == "es" ? tablas[3].es : tablas[3].en);
    }
    const std::string& buscado = std::string(c.juego) == "es" ? tablas[3].es : tablas[3].en;
    const std::string caso = std::to_string(c.guardada) + " " + c.juego + (c.abreLab ? " lab" : "");
    // The two look-ups must agree here: a slot is found exactly when the skill counts as owned,
    // because slot 3 is the only one with a count.
    EXPECT_EQ(habilidades::ranuraHabilidad(*perfil, buscado), c.esperada) << caso;
    EXPECT_EQ(habilidades::tieneHabilidad(*perfil, buscado), c.esperada >= 0) << caso;
  }
}

TEST(PosicionarEnStats, EscalaUnoYSuPosicion) {
  engine::World world;
  world.createScene("estado");
  auto* p = world.createObject("item")->addComponent<posicionarSkillEnMenuStatus>();
  // Starts from a scale other than 1, so the check below shows that the call resets it.
  p->transform().setLocalScale({3, 3, 3});
  p->posicionarEnStats();
  EXPECT_EQ(p->transform().localScale(), glm::vec3(1));
  EXPECT_EQ(p->transform().localPosition(), glm::vec3(50, -50, 0));
}

TEST(RepararEscudo, UnPuntoCadaTresSegundosHastaElMaximo) {
  EtapaPrueba etapa;
  ASSERT_NE(etapa.nave, nullptr);
  class_nave& nave = *etapa.nave;
  auto* r = nave.gameObject().getComponent<repararEscudo>();  // the ship template carries it
  ASSERT_NE(r, nullptr);
  nave.MAXSHIELD = 80;
  // Two points below the maximum: room for two repairs, after which the cap can be tested.
  nave.setShield(78);
  nave.repararEscudoI = false;
  // 200 steps of 0.02 s are 4 s, longer than the 3 s wait, so a repair that ignored the switch
  // would show here.
  etapa.pasos(200);
  EXPECT_EQ(nave.getShield(), 78);  // the switch is off
  nave.repararEscudoI = true;
  // Holds the time from which the next repair may happen. Setting it to now makes the very next
  // step give a point and start a fresh wait of 3 s.
  r->tiempoRecuperaion = etapa.world.time();
  etapa.pasos(1);
  EXPECT_EQ(nave.getShield(), 79);
  etapa.pasos(149);  // 2.98 s later
  EXPECT_EQ(nave.getShield(), 79);
  // 149 + 3 steps make 3.04 s, just enough past the limit not to depend on rounding of the clock.
  etapa.pasos(3);  // once 3 s have passed
  EXPECT_EQ(nave.getShield(), 80);
  // Ten more seconds would be worth three points; the maximum of 80 holds them back.
  etapa.pasos(500);
  EXPECT_EQ(nave.getShield(), 80);
}

}  // namespace

namespace {

TEST_F(Puerta, ElControlDeTurboApareceConTurboI) {
  engine::GameObject* boton = world.createObject("botonTurbo");
  // The place the button has to return to. Without the skill it is parked far away at (10000, 0,
  // 10000), and it is not deactivated, so its component goes on running and can look again.
  boton->transform().setPosition({3, 4, 5});
  auto* turbo = boton->addComponent<activarTurboConSkill>();
  perfil->nombreHabilidades[0] = "TURBO I";
  world.stepFixedFrames(2);
  EXPECT_EQ(boton->transform().position(), glm::vec3(10000, 0, 10000));
  perfil->cantidadHabilidades[0] = 1;
  // 10 frames are 0.2 s, too soon for the next look. The 45 that follow bring it to 1.1 s, past
  // the one second between checks.
  world.stepFixedFrames(10);  // checked once a second
  EXPECT_EQ(boton->transform().position(), glm::vec3(10000, 0, 10000));
  world.stepFixedFrames(45);
  EXPECT_EQ(boton->transform().position(), glm::vec3(3, 4, 5));
  EXPECT_TRUE(turbo->activado);
  // Taking the skill away afterwards changes nothing: the button stays in place although another
  // 1.2 s go by.
  perfil->cantidadHabilidades[0] = 0;  // no more checks once found
  world.stepFixedFrames(60);
  EXPECT_EQ(boton->transform().position(), glm::vec3(3, 4, 5));
}

}  // namespace
