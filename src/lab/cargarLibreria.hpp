#pragma once
// The library screen of the command base room: one row per surface prop, per
// enemy kind and for the asteroid, each with an arrow, the thing's spinning
// model and the icons of what it yields (a coin for money). The rows are built
// once, before the first frame, from the yield table.
//
// Render layers: the models are built on layer 17, the layer the library's
// own camera draws; the screen parks them on layer 0 (ponerEnLayer(0)) and
// its open button brings them back with ponerEnLayer(17).
#include <string>
#include <vector>

#include "engine/engine.hpp"
#include "engine/render/camera.hpp"
#include "lab/libreria_rules.hpp"

class class_idiomas;

class cargarLibreria : public engine::Behaviour {
 public:
  static constexpr int capaLibreria = 17;
  static constexpr int maxObjetosLista = 90;

  std::vector<engine::Ref<engine::GameObject>> objetosEnRecursos;
  engine::Ref<engine::GameObject> CanvasLibreria;
  std::string cadena;
  std::string nombreTag;
  std::vector<std::string> cadena2;
  int cuentaCuentos = 0;
  engine::Ref<class_idiomas> objIdioma;
  engine::Ref<engine::GameObject> ContenidoLibreria;
  int filax = 5;
  int columnasy = 2;
  float altoModelo = 58.0f;  // the largest side of a model on its row
  float anchoNombre = 260.0f;  // the name column, right of the icons
  std::vector<engine::Ref<engine::GameObject>> objetosLista;
  int conteoObjetosListas = 0;
  // The camera that draws layer 17 over the scroll view (optional).
  engine::Ref<engine::Camera> camaraLibreria;
  engine::Ref<engine::GameObject> vistaLibreria;  // the scroll view the camera fits

  void start() override;
  void lateUpdate() override;

  static std::string objetoEntrega(const std::string& etiquetaObjeto) { return libreria::objetoEntrega(etiquetaObjeto); }
  void ponerEnLayer(int capa);
  void montarElementos();
  void montarEnemigos();
  void montarAsteroides();

  engine::GameObject* crearTextoAmostrarEnCanvas(const std::string& texto, float x, float y);
  engine::GameObject* crearGOAmostrarEnCanvas(const std::string& plantilla, const std::string& nombre, float y);
  engine::GameObject* crearImageAmostrarEnCanvas(const std::string& clave, float x, float y);
  engine::GameObject* crearNombreEnCanvas(const std::string& nombre, float x, float y);

 private:
  bool construida_ = false;
  void montarFila(libreria::Grupo g, const std::string& nombre, const std::string& plantilla);
  void recordar(engine::GameObject* o);
  void ajustarAlaFila(engine::GameObject& m, float x, float y);
};
