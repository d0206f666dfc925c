#pragma once
// The floating damage number: a short text ("-12", "CRITICAL HIT 8") shown over
// the action that rises up the screen and may blink. The behaviour only places,
// fills, rises and blinks; whoever creates it destroys it (see the helpers
// below, which every damage source uses).
#include <cstdint>
#include <optional>
#include <string>

#include <glm/vec3.hpp>

#include "engine/assets.hpp"
#include "engine/engine.hpp"
#include "engine/ui/widgets.hpp"

class quemonazoResistencia : public engine::Behaviour {
 public:
  // The text widget that shows the number or caption (set in the template); all
  // placing and moving is done on its object's transform. When unset, the text
  // on this object is used.
  engine::Ref<engine::ui::Text> numero;
  float velocidadAscendente = 5.0f;  // world units per second, up the screen (+z)
  float tiempoVida = 1.0f;           // seconds; creators use it as the destroy delay
  bool isBlink = false;
  float tiempoBlink = 0.0f;  // game time of the next colour change
  int colorTextEnergiaActual = 1;

  static constexpr glm::vec3 kPuntoEscondido{-1000.0f, 0.0f, -1000.0f};
  static constexpr double kPeriodoBlink = 0.05;

  bool IsBlink() const { return isBlink; }
  void setIsBlink(bool b) { isBlink = b; }

  void awake() override;
  void update() override;

  // World position (x, 0, z) of the object; the number in decimal.
  void Inicializar(int _numero, const engine::Transform& objetazo);
  void Inicializar(int _numero, const engine::GameObject& objetazo) { Inicializar(_numero, objetazo.transform()); }
  void InicializarCadena(const std::string& cadena, const engine::Transform& objetazo, engine::Color colorAlterno);
  void InicializarCadena(const std::string& cadena, const engine::Transform& objetazo, engine::Color colorAlterno,
                         int size, bool isBlink);
  // World position exactly the point (its y included).
  void Inicializar2(int _numero, const glm::vec3& objetazo);
  void InicializarCadena2(const std::string& cadena, const glm::vec3& objetazo, engine::Color colorAlterno);
  // LOCAL position (x, 0, z) of the point, relative to the text's parent.
  void InicializarCadenaLevelUp(const std::string& cadena, const glm::vec3& objetazo, engine::Color colorAlterno,
                                int size, bool isBlink);

  // The transform that is placed and moved.
  engine::Transform& transformTexto() const;
  // What the text widget shows (empty, white and 0 without a widget).
  const std::string& texto() const;
  engine::Color color() const;
  int tamano() const;
  void setTexto(const std::string& t);
  void setColor(engine::Color c);
  void setTamano(int size);
};

// The one creation procedure for floating numbers and captions: load the
// template, create it at the point with zero rotation, parent it under the canvas
// (default: the object named "CanvasNumericos") without keeping its world position.
// The caller then initialises it and hands it to terminarQuemonazo. Null (with a
// log line) when the template is missing or has no quemonazoResistencia.
quemonazoResistencia* crearQuemonazo(const glm::vec3& punto, const std::string& plantilla = "quemada",
                                     engine::Transform* canvas = nullptr);
// Schedules the destruction after the given seconds, or after its own tiempoVida.
void terminarQuemonazo(quemonazoResistencia& q, std::optional<double> segundos = std::nullopt);

// One-line forms used by the damage sources. Each returns the text object (or null).
// The damage negated ("-12" for 12) at (x, 0, z) of the target.
engine::GameObject* mostrarDanio(int danio, const engine::Transform& objetivo, engine::Color color,
                                 std::optional<double> segundos = std::nullopt);
// The damage negated exactly at the point.
engine::GameObject* mostrarDanioEn(int danio, const glm::vec3& punto, engine::Color color,
                                   std::optional<double> segundos = std::nullopt, engine::Transform* canvas = nullptr);
// A caption at (x, 0, z) of the target; size 0 keeps the template's font size.
engine::GameObject* mostrarCadena(const std::string& cadena, const engine::Transform& objetivo, engine::Color color,
                                  std::optional<double> segundos = std::nullopt, int size = 0, bool parpadeo = false);
// A caption exactly at the point.
engine::GameObject* mostrarCadenaEn(const std::string& cadena, const glm::vec3& punto, engine::Color color,
                                    std::optional<double> segundos = std::nullopt,
                                    engine::Transform* canvas = nullptr);
// The level popup ("levelUp" template, created at the origin, placed at the
// offset within the canvas, destroyed after 2 s).
engine::GameObject* mostrarLevelUp(const std::string& cadena, const glm::vec3& desplazamiento, engine::Color color,
                                   int size, bool parpadeo);

// -n without overflow (the most negative int shows as the most positive).
int negarDanio(int danio);
