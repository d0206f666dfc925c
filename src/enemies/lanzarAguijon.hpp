#pragma once
// The boss's spinning needle shot: a boss projectile of the "aguijon" class,
// kept as its own type so the specials that clear only needle shots find it.
#include "enemies/proyectilBoss.hpp"

class lanzarAguijon : public proyectilBoss {
 public:
  lanzarAguijon() {
    clase = "aguijon";
    quitar_energia = 10;
    velocidadProyectil = 0.005f;
  }
};
