/*
 * Turns and walks an object from the raw input of each frame. Yaw goes to the object and pitch to
 * the separate camera, so looking up or down never tilts the walking direction.
 */
#include "interface/moverPersonaje.hpp"

#include <glm/gtc/quaternion.hpp>

#include "engine/input.hpp"

void moverPersonaje::update() {
  using engine::Input;
  using engine::Key;
  h = hS * Input::getAxis("Mouse X");
  v = vS * Input::getAxis("Mouse Y");
  engine::Transform& tr = gameObject().transform();
  tr.setLocalEulerAngles(tr.localEulerAngles() + glm::vec3(0.0f, h, 0.0f));
  if (engine::GameObject* c = cam.get())
    c->transform().setLocalEulerAngles(c->transform().localEulerAngles() + glm::vec3(-v, 0.0f, 0.0f));
  glm::vec3 paso(0.0f);
  if (Input::getKey(Key::Up)) paso.z += 0.2f;
  if (Input::getKey(Key::Down)) paso.z -= 0.2f;
  if (Input::getKey(Key::Left)) paso.x -= 0.2f;
  if (Input::getKey(Key::Right)) paso.x += 0.2f;
  // The step is rotated into the object's axes: at a yaw of 90 degrees, Up moves it along its
  // parent's +x. Opposite keys cancel to zero and leave the position untouched.
  if (paso != glm::vec3(0.0f)) tr.setLocalPosition(tr.localPosition() + tr.localRotation() * paso);
}

ENGINE_TYPE(moverPersonaje) {
  t.field("cam", &moverPersonaje::cam, engine::NotStored);
  t.field("hS", &moverPersonaje::hS);
  t.field("vS", &moverPersonaje::vS);
}
