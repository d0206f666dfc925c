#include "enemies/disparo_enemigo.hpp"

disparo_enemigo::disparo_enemigo() : quitarConRelampago(10), quitarConFuego(6), quitarConhielo(4) {}

void disparo_enemigo::fixedUpdate() {
  engine::Transform& t = transform();
  glm::vec3 v = t.up() * velocidad;
  t.setPosition(t.position() + v * static_cast<float>(engine::Time::fixedDeltaTime()));
  float z = t.position().z;
  if (z > obj_limite.zMax || z < -40.0f) engine::destroy(&gameObject());
}

ENGINE_TYPE(disparo_enemigo) {
  t.field("velocidad", &disparo_enemigo::velocidad);
  t.field("obj_limite", &disparo_enemigo::obj_limite);
  t.field("quitar_energia", &disparo_enemigo::quitar_energia);
  t.field("disparoDelMundo", &disparo_enemigo::disparoDelMundo);
  t.field("quitarConElementary", &disparo_enemigo::quitarConElementary);
  t.field("quitarConRelampago", &disparo_enemigo::quitarConRelampago);
  t.field("quitarConFuego", &disparo_enemigo::quitarConFuego);
  t.field("quitarConhielo", &disparo_enemigo::quitarConhielo);
  t.field("protegidoAntiElemental", &disparo_enemigo::protegidoAntiElemental);
}
