#include "core/escena.hpp"

#include <gtest/gtest.h>

#include "engine/log.hpp"
#include "engine/world.hpp"

// The count of a tag is the size of its list, for both reaches: an object
// switched off (itself or by its parent) counts only with the inactive ones, one
// going counts in neither, another tag never; asked twice it answers the same.
TEST(Escena, ContarTagEsElTamanoDeSuLista) {
  engine::setLogQuiet(true);
  engine::World w;
  w.createScene("prueba");
  auto tagged = [&](const char* name, const char* tag) {
    engine::GameObject* o = w.createObject(name);
    o->setTag(tag);
    return o;
  };
  tagged("activo", "disparo");
  tagged("apagado", "disparo")->setActive(false);
  engine::GameObject* padre = w.createObject("padre");
  padre->setActive(false);
  tagged("bajoApagado", "disparo")->transform().setParent(&padre->transform());
  w.destroy(tagged("yendose", "disparo"));
  tagged("otro", "meteoro");
  struct Caso {
    const char* tag;
    escena::Alcance alcance;
    size_t cuantos;
  } casos[] = {
      {"disparo", escena::soloActivos, 1},
      {"disparo", escena::conInactivos, 3},
      {"meteoro", escena::soloActivos, 1},
      {"ninguno", escena::conInactivos, 0},
  };
  for (const Caso& c : casos)
    for (int vez = 0; vez < 2; ++vez) {
      EXPECT_EQ(escena::contarTag(c.tag, c.alcance), c.cuantos) << c.tag << " " << c.alcance;
      EXPECT_EQ(escena::contarTag(c.tag, c.alcance), escena::buscarTodosTag(c.tag, c.alcance).size()) << c.tag;
    }
}
