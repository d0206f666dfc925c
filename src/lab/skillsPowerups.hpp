#pragma once
// The lab's skill display: one item per skill slot (the named rows of lab
// pages 1, 2 and 3), shown while the slot is owned. Building it names the
// slots in the ship profile's skill table.
#include <string>
#include <vector>

#include "engine/engine.hpp"

class itemsNave;

class skillsPowerups : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> contenidoPowerupsComb1;
  engine::Ref<engine::GameObject> contenidoPowerupsComb2;
  engine::Ref<engine::GameObject> contenidoPowerupsComb3;
  std::vector<engine::Ref<engine::GameObject>> powerupsVectos = std::vector<engine::Ref<engine::GameObject>>(50);
  engine::Ref<itemsNave> objitemsNave;
  engine::Template SkillsPowerups{"SkillsPowerups"};
  bool construido = false;

  // Marks a crafted skill: the first item whose text equals it becomes owned.
  void acomodarHabilidades(std::string poderComprado);
  // Shows the item of every owned slot, hides the others.
  void pintarVectorPowerups();
  // Builds the items from the recipe tables (once).
  void leerTextosPowerups();

  void start() override;
};

// The text of an item (its Text, or the object's name without one).
std::string textoItem(const engine::GameObject& o);
