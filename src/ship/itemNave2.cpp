#include "ship/itemNave2.hpp"

#include "engine/registry.hpp"
#include "interface/class_idiomas.hpp"

void itemNave2::awake() {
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
  t.field("experiencia", &R::experiencia);
  t.field("i_espec", &R::i_espec);
  t.field("energia", &R::energia);
  t.field("shield", &R::shield);
  t.field("misiles", &R::misiles);
  t.field("bombas", &R::bombas);
  t.field("vidas", &R::vidas);
  t.field("nivels", &R::nivels);
  t.field("continues", &R::continues);
  t.field("salvados", &R::salvados);
  t.field("capacidad", &R::capacidad);
  t.field("llevar_salud", &R::llevar_salud);
  t.field("attack1", &R::attack1);
  t.field("suerte", &R::suerte);
  t.field("dinero", &R::dinero);
  t.field("velocidad", &R::velocidad);
  t.field("totalDisparos", &R::totalDisparos);
  t.field("velocidad_balas", &R::velocidad_balas);
  t.field("score", &R::score);
  t.field("pasos_balas", &R::pasos_balas);
  t.field("x_balas", &R::x_balas);
  t.field("y_balas", &R::y_balas);
  t.field("cant_balas", &R::cant_balas);
  t.field("Max_balas", &R::Max_balas);
  t.field("mundo", &R::mundo);
  t.field("recorrido", &R::recorrido);
  t.field("kills1", &R::kills1);
  t.field("turbo1", &R::turbo1);
  t.field("critical1", &R::critical1);
  t.field("maxturbo1", &R::maxturbo1);
  t.field("mundoSeleccionadoAEntrar", &R::mundoSeleccionadoAEntrar);
  t.field("dificultad", &R::dificultad);
  t.field("IDIOMA", &R::IDIOMA);
  t.field("MAXSHIELD", &R::MAXSHIELD);
  t.field("MAXTURBO", &R::MAXTURBO);
  t.field("MAXENERGIA", &R::MAXENERGIA);
  t.field("MAXVELOCIDAD", &R::MAXVELOCIDAD);
  t.field("NEXTLEVEL", &R::NEXTLEVEL);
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
  t.field("conteoGolpesParedesMineral", &R::conteoGolpesParedesMineral);
  t.field("destruyeFloras", &R::destruyeFloras);
  t.field("detienePlanetasGO", &R::detienePlanetasGO);
  t.field("quitaClimasGO", &R::quitaClimasGO);
  t.field("nextFoes", &R::nextFoes);
  t.field("usarExtincion", &R::usarExtincion);
}
