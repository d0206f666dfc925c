#pragma once
// The text table: every word the player reads, in English or Spanish.
//
// Each scene that shows words holds one object named "objetoIdioma" with this
// behaviour. A text is found by its key, which is the name of its field
// (`tabla->comprar`, or `tabla->texto("comprar")` when the key is only known at
// run time). The texts themselves live in resources/idiomas/<code>.json.
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/engine.hpp"

// Every text key, in declaration order.
#define CLASS_IDIOMAS_TEXTOS(X)                                                                                       \
  /* ship values and labels */                                                                                        \
  X(retorno) X(nivel) X(nextNivel) X(critical) X(suerte) X(nivelAumentado) X(continueUPs) X(velocidadDisparos)        \
  X(maxDisparos) X(maxEscudo) X(maxTurbo) X(capacidad) X(velocidad) X(kills) X(maxSpeed) X(cash) X(Ataque) X(mundo)   \
  /* map places */                                                                                                    \
  X(baseDeComandos) X(baseDeArmas) X(agujeroGusano) X(planeta1) X(planeta2) X(planeta3) X(planeta4) X(planeta5)       \
  X(planeta6) X(planeta7) X(planeta8) X(planeta9) X(planeta10) X(planeta20)                                           \
  /* route tracing */                                                                                                 \
  X(traceRoute) X(millones) X(probeLostInRoute) X(puntocerca) X(puntolejos) X(infoPunto) X(infoPresionaPlaneta)       \
  X(toquesRestantes) X(noPuntosRuta) X(puntosNoConectados) X(noConectadoNorte) X(noConectadoSur) X(puntoYaMarcado)    \
  X(empezarViajeAPlaneta) X(anguloEntradaPlaneta)                                                                     \
  /* stage summary board and menus */                                                                                 \
  X(destroyedAsteroids) X(Lostlives) X(Mundollegada) X(BonusNombre) X(nextLevellegada) X(cashLlegada)                 \
  X(destroyedEnemys) X(summary) X(Done) X(limpiar) X(ExperienciaGanada) X(velocidadActual) X(continuar) X(status)     \
  X(elementos) X(controles) X(graficos) X(salir) X(pausa) X(cajaElementos)                                            \
  /* element names */                                                                                                 \
  X(elementoAgua) X(elementoAntimateria) X(elementoAzufre) X(elementoBismuto) X(elementoCarbon) X(elementoCobalto)    \
  X(elementoCobre) X(elementoExtraño1) X(elementoExtraño2) X(elementoExtraño3) X(elementoExtraño4) X(elementoFluor)   \
  X(elementoGrafeno) X(elementoHierro) X(elementoHisteresis) X(elementoIridio) X(elementoOro) X(elementoPlata)        \
  X(elementoPlatino) X(elementoPlomo) X(elementoRadio) X(elementoRubidio) X(elementoTitanium) X(elementoTungsteno)    \
  X(elementoUranio)                                                                                                   \
  /* element descriptions */                                                                                          \
  X(elementoDescripcionAgua) X(elementoDescripcionAntimateria) X(elementoDescripcionAzufre)                           \
  X(elementoDescripcionBismuto) X(elementoDescripcionCarbon) X(elementoDescripcionCobalto)                            \
  X(elementoDescripcionCobre) X(elementoDescripcionExtraño1) X(elementoDescripcionExtraño2)                           \
  X(elementoDescripcionExtraño3) X(elementoDescripcionExtraño4) X(elementoDescripcionFluor)                           \
  X(elementoDescripcionGrafeno) X(elementoDescripcionHierro) X(elementoDescripcionHisteresis)                         \
  X(elementoDescripcionIridio) X(elementoDescripcionOro) X(elementoDescripcionPlata) X(elementoDescripcionPlatino)    \
  X(elementoDescripcionPlomo) X(elementoDescripcionRadio) X(elementoDescripcionRubidio)                               \
  X(elementoDescripcionTitanium) X(elementoDescripcionTungsteno) X(elementoDescripcionUranio)                         \
  /* special names, by special index */                                                                               \
  X(Torrente) X(Cosmico) X(Difusion) X(Enigma) X(Rex) X(Constriccion) X(Estellar) X(Dispersion) X(Devastacion)        \
  X(Extincion)                                                                                                        \
  /* HUD and options */                                                                                               \
  X(cargando) X(bombas) X(misiles) X(turbo) X(score) X(armadura) X(energia) X(vidas) X(SpecialsPowers) X(details)     \
  X(moverx) X(movery) X(cockpit) X(stars) X(lights) X(polvo_cosmic) X(fog) X(pointer) X(boton) X(disparo) X(special)  \
  X(invencible) X(cantidad) X(cuidado)                                                                                \
  /* relics and exits */                                                                                              \
  X(DetieneClimas) X(DetienePlanetas) X(DestruyeFlora) X(nextFoes) X(next) X(CONTGOLPES) X(especiales) X(salida)      \
  X(aGalaxia) X(alMenu) X(salirJuego) X(Graficos) X(CantEnBotones) X(removeLuminousObjects)                           \
  /* lab, shop and messages */                                                                                        \
  X(menuLabWeapons) X(comprar) X(si) X(no) X(inventario) X(salvar) X(cargar) X(carrera) X(energiaEnemigo)             \
  X(givepowerUpsEnemigo) X(infoCashPowerups) X(faltan) X(manufacture) X(lotienes) X(sell) X(libreria) X(howsell)      \
  X(sincantidad) X(cantidadmala) X(peso) X(rage) X(usarExtincion) X(none) X(sinCapacidad) X(cheats) X(infoVideo)      \
  X(noPuedesLLevarEsaCapacidad) X(continues)                                                                          \
  /* title screen */                                                                                                  \
  X(juegoNuevo) X(CargarJuego) X(Opciones) X(irMenuMain) X(sonidoFx) X(sonidoMusica) X(atras) X(creditos)             \
  X(avisoNoEntrar) X(onehand)                                                                                         \
  /* tutorial steps */                                                                                                \
  X(tutorial0) X(tutorial1) X(tutorial2) X(tutorial3) X(tutorial4) X(tutorial5) X(tutorial6) X(tutorial7)             \
  X(tutorial8) X(tutorial9) X(tutorial10) X(tutorial11) X(tutorial12) X(tutorial13) X(tutorial14) X(tutorial15)       \
  X(tutorial16) X(tutorial17) X(tutorial18) X(tutorial19) X(tutorial20) X(tutorial21) X(tutorial22) X(tutorial23)     \
  X(tutorial24) X(tutorial25) X(tutorial26) X(tutorial27) X(tutorial28) X(tutorial29) X(tutorial30) X(tutorial31)     \
  /* new-game dialog */                                                                                               \
  X(mensajeTitulo) X(mensajeAlerta)                                                                                   \
  /* joystick edit mode and the stage's end */                                                                        \
  X(editarJoystick) X(reiniciarJoystick) X(aceptarJoystick) X(juegoTerminado)                                        \
  /* the title's difficulty entries */                                                                                \
  X(dificultadNormal) X(dificultadDificil) X(dificultadExtrema)                                                      \
  /* the planet close-up's figures, the status list's continues, the invincibility caption */                      \
  X(area) X(masa) X(continuesRestantes) X(modoInvencible)                                                          \
  /* the intro */                                                                                                     \
  X(lemaJuego) X(historiaIntro) X(empezarIntro)                                                                      \
  /* the route training room */                                                                                       \
  X(practicaRuta) X(practicaRutaAyuda)

class class_idiomas : public engine::Behaviour {
 public:
  // Language code of the texts now held ("en", "es", or any other code applied).
  std::string IDIOMA;

#define CLASS_IDIOMAS_CAMPO(clave) std::string clave = #clave;
  CLASS_IDIOMAS_TEXTOS(CLASS_IDIOMAS_CAMPO)
#undef CLASS_IDIOMAS_CAMPO

  // The carrier objects found by the language choice (or none).
  engine::Ref<engine::GameObject> pasarObjetosParametrosMenuPrincipal;
  engine::Ref<engine::GameObject> pasarObjetosParametros;
  engine::Ref<engine::GameObject> pasarObjetosParametrosFinalNivel;

  class_idiomas();

  // Language choice: the stored key "IdiomaElegido" decides (absent: "en").
  void awake() override;

  // Sets IDIOMA to the code; "en" and "es" write their texts, any other code
  // writes nothing more.
  void ajustarIdioma(std::string code);

  // The text of a key; an empty text (with a log line) for an unknown key.
  const std::string& texto(std::string_view key) const;
  // The field of a key, or null for an unknown key.
  std::string* campo(std::string_view key);
  const std::string* campo(std::string_view key) const;

  // Every text key in declaration order.
  static std::span<const std::string_view> claves();
  // True for keys stored upper-cased in the given language.
  static bool guardaMayusculas(std::string_view key, std::string_view code);
  // Fills the texts from a language file's JSON (an object of key -> text).
  // Keys the file lacks keep their value; false when the JSON is not an object.
  bool aplicarTextos(const engine::Json& textos, std::string_view code);
};

// A text field (such as "IdiomaElegido") of any registered component on the object.
std::optional<std::string> campoTextoDe(const engine::GameObject& objeto, std::string_view nombre);

// The language the title screen carried over on "pasarParametrosObjetosIdiomas":
// its "IdiomaElegido" (scene parameters) or its "languaje"; none without that object.
std::optional<std::string> idiomaTraido();

// Fixed labels in two languages: takes the carried language into `idioma` when
// there is one, then writes the Spanish literal for "es" or the English one for
// "en", upper-cased like the buttons around it, into the Text on the behaviour's
// object (any other code keeps the label's text).
void escribirEtiquetaFija(engine::Behaviour& b, std::string& idioma, std::string_view espanol,
                          std::string_view ingles);
