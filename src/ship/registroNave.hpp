/*
 * Holds one flat record on top of estadisticasNave, with read and write accessors over many of its
 * fields and a registration list for the registry. Fields, accessors and registration are separate
 * lists, so a new field has to be added to each one that should know it.
 */
#pragma once
// The ship's data between flights, as one plain record: the profile
// (itemsNave) and the stage-end record (itemNave2) both hold it, and the
// registry writes its members flat, under their own names, in this order
// (the profile stats among the rest).
#include <cstdint>

#include "engine/registry.hpp"
#include "ship/estadisticasNave.hpp"
#include "ship/propiedades.hpp"

// The base supplies experiencia, energia, nivels, capacidad, suerte, totalDisparos, NEXTLEVEL and
// the MAX values, which is why they are registered below but not declared here.
struct registroNave : estadisticasNave {
  int i_espec = 0;
  int shield = 0;
  int misiles = 0;
  int bombas = 0;
  int vidas = 0;
  int continues = 0;
  int salvados = 0;
  int llevar_salud = 0;
  int attack1 = 0;
  // The range check in snapshot.cpp names dinero and velocidad as its fractional members, so
  // changing either type must be matched there.
  float dinero = 0.0f;
  float velocidad = 0.0f;
  int velocidad_balas = 0;
  int score = 0;
  int pasos_balas = 0;
  int x_balas = 0;
  int y_balas = 0;
  int cant_balas = 0;
  int Max_balas = 0;
  int mundo = 0;
  int recorrido = 0;
  int kills1 = 0;
  int turbo1 = 0;
  int critical1 = 0;
  int maxturbo1 = 0;
  // Starts at -1 where the other numbers declared here start at 0, so a test for 0 does not detect
  // an untouched value.
  int mundoSeleccionadoAEntrar = -1;
  int16_t dificultad = 0;
  // The relic flags.
  bool conteoGolpesParedesMineral = false;
  bool destruyeFloras = false;
  bool detienePlanetasGO = false;
  bool quitaClimasGO = false;
  bool nextFoes = false;
  bool usarExtincion = false;

  // The setters check no range. Some names differ from their field: Escudo is shield, Muertos is
  // kills1, Scores is score.
  PROPIEDAD(int, Suerte, suerte)
  PROPIEDAD(int, Energia, energia)
  PROPIEDAD(int, Misiles, misiles)
  PROPIEDAD(int, Bombas, bombas)
  PROPIEDAD(int, Vidas, vidas)
  PROPIEDAD(int, Nivels, nivels)
  PROPIEDAD(int, Continues, continues)
  PROPIEDAD(int, Salvados, salvados)
  PROPIEDAD(float, Dinero, dinero)
  PROPIEDAD(int, Capacidad, capacidad)
  PROPIEDAD(int, Llevar_salud, llevar_salud)
  PROPIEDAD(int, Velocidad_balas, velocidad_balas)
  PROPIEDAD(int, Pasos_balas, pasos_balas)
  PROPIEDAD(int, X_balas, x_balas)
  PROPIEDAD(int, Y_balas, y_balas)
  PROPIEDAD(int, Cant_balas, cant_balas)
  PROPIEDAD(int, Max_balas1, Max_balas)
  PROPIEDAD(int, Mundo, mundo)
  PROPIEDAD(int, Recorrido, recorrido)
  PROPIEDAD(int, Scores, score)
  PROPIEDAD(int, Experiencia, experiencia)
  PROPIEDAD(int, Escudo, shield)
  PROPIEDAD(int, Muertos, kills1)
  PROPIEDAD(float, Velocidad, velocidad)
  PROPIEDAD(int, TotalDisparos, totalDisparos)
  PROPIEDAD(bool, ConteoGolpesParedesMineral, conteoGolpesParedesMineral)
  PROPIEDAD(bool, DestruyeFloras, destruyeFloras)
  PROPIEDAD(bool, DetienePlanetasGO, detienePlanetasGO)
  PROPIEDAD(bool, QuitaClimasGO, quitaClimasGO)
  PROPIEDAD(bool, NextFoes, nextFoes)
  PROPIEDAD(bool, UsarExtincion, usarExtincion)
};

// The snapshot code looks members up by these names as strings; renaming one leaves its old saved
// value unread and its range check skipped.
ENGINE_STRUCT(registroNave, experiencia, i_espec, energia, shield, misiles, bombas, vidas, nivels, continues,
              salvados, capacidad, llevar_salud, attack1, suerte, totalDisparos, dinero, velocidad, velocidad_balas,
              score, pasos_balas, x_balas, y_balas, cant_balas, Max_balas, mundo, recorrido, kills1, turbo1,
              critical1, maxturbo1, mundoSeleccionadoAEntrar, dificultad, MAXSHIELD, MAXTURBO, MAXENERGIA,
              MAXVELOCIDAD, NEXTLEVEL, conteoGolpesParedesMineral, destruyeFloras, detienePlanetasGO, quitaClimasGO,
              nextFoes, usarExtincion)
