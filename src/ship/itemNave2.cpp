/*
 * Prepares the stage-end record's arrays and registers its fields with the engine. awake gives
 * counts, skill names and the grid their fixed sizes, so whoever fills the record afterwards can
 * index them. The registration mixes own fields with runs inherited from registroNave, and its
 * order is the order of the record.
 */
#include "ship/itemNave2.hpp"

#include "engine/registry.hpp"
#include "interface/class_idiomas.hpp"

void itemNave2::awake() {
  // 5 x 5 gives 25 entries, one per grid cell; values set earlier are lost, so the record must be
  // filled after awake.
  cantElementos.assign(columnas * filas, 0);
  cantidadHabilidades.assign(numeroHabilidades, 0);
  nombreHabilidades.assign(numeroHabilidades, std::string());
  cantidadEspeciales.assign(numeroEspeciales, 0);
  elementosQuimicosNave.assign(columnas, std::vector<int>(filas, 0));
}

ENGINE_TYPE(itemNave2) {
  using R = itemNave2;
  t.field("cantElementos", &R::cantElementos);
  t.field("nombreElementos", &R::nombreElementos);
  t.field("elementosQuimicosNave", &R::elementosQuimicosNave, engine::NotStored);
  // The record writes totalDisparos after the speed and its language before the limits.
  t.flat<registroNave>("experiencia", "suerte");
  t.flat<registroNave>("dinero", "velocidad");
  // The same name at both ends makes a run of one field, which lets totalDisparos sit after
  // velocidad.
  t.flat<registroNave>("totalDisparos", "totalDisparos");
  t.flat<registroNave>("velocidad_balas", "dificultad");
  t.field("IDIOMA", &R::IDIOMA);
  t.flat<registroNave>("MAXSHIELD", "NEXTLEVEL");
  t.field("nombreHabilidades", &R::nombreHabilidades);
  t.field("pasarObjetosParametrosFinalNivel", &R::pasarObjetosParametrosFinalNivel, engine::NotStored);
  t.field("cantidadHabilidades", &R::cantidadHabilidades);
  t.field("objSkillsPowerups", &R::objSkillsPowerups);
  t.field("nombreEspeciales", &R::nombreEspeciales);
  t.field("cantidadEspeciales", &R::cantidadEspeciales);
  t.field("nombrePowerups", &R::nombrePowerups);
  t.field("precioElementos", &R::precioElementos);
  t.field("cajaElementosQuimico", &R::cajaElementosQuimico);
  t.field("cajaElementosQuimicoVender", &R::cajaElementosQuimicoVender, engine::NotStored);
  t.field("idObjetoAVender", &R::idObjetoAVender, engine::NotStored);
  t.field("TAM", &R::TAM, engine::NotStored);
  t.field("CI", &R::CI, engine::NotStored);
  t.field("experienciaGanada", &R::experienciaGanada, engine::NotStored);
  t.flat<registroNave>("conteoGolpesParedesMineral", "usarExtincion");
}
