/*
 * Computes enemy paths step by step, without touching any game object. The kTipos table ties each
 * kind to its values, start function, step function and leaving rule. iniciarTrayectoria must fill
 * a Trayectoria before pasoTrayectoria advances it, and t.y is handed back as the world's z. When
 * a path reaches its end, the step function calls Contexto::terminar, which counts the pass and
 * decides on removal; if the enemy stays, the step function resets the state for the next pass.
 */
#include "enemies/trayectorias.hpp"

#include <cmath>
#include <iterator>

namespace enemigos {

namespace {

// Kind 1: rises on an exponential, across and back.
void iniciar1(Trayectoria& t, const Contexto&) {
  t.tiempo = 0.01f;
  t.aux_X = -20;
  t.alternar = 1;
}
void paso1(Trayectoria& t, Contexto& c) {
  // x grows evenly while y grows as e^tiempo. The top, y 10, needs e^tiempo = 40, so tiempo is
  // about 3.7 and x has moved some 24 units, from -20 to about 4.
  t.x = t.aux_X + static_cast<float>(t.alternar) * 6.5f * t.tiempo;
  t.y = -30.0f + std::exp(t.tiempo);
  t.tiempo += 0.03f * c.S;
  // The order of the test matters: terminar() counts a pass on every call, so it may run only once
  // the edge is crossed. The other kinds follow the same pattern.
  if (t.y >= 10 && c.terminar()) {
    t.alternar = -t.alternar;
    t.tiempo = 0.1f;
    // The next pass starts from the other side, at 5 going left or at -20 going right.
    t.aux_X = t.alternar == 1 ? -20.0f : 5.0f;
    t.x = t.aux_X;
    t.y = -30;
  }
}

// Kind 2: loops down in a figure of eight.
void iniciar2(Trayectoria& t, const Contexto& c) {
  t.x1 = -2 - 5;
  t.y1 = c.zMax;
  t.tiempo = 0.05f;
}
void paso2(Trayectoria& t, Contexto& c) {
  t.x = 10 * std::cos(t.tiempo) + t.x1;
  // The product equals 4.5 times the sine of twice tiempo, so the vertical swing runs at double
  // the horizontal rate and draws the eight. x stays between -17 and 3.
  t.y = t.y1 - (3 * std::sin(t.tiempo)) * (3 * std::cos(t.tiempo));
  t.y1 -= 0.08f * c.S;
  // Not scaled by S: a faster enemy descends faster but turns at the same rate.
  t.tiempo += 0.05f;
  // tiempo is left running, so the new pass begins at the current point of the loop.
  if (t.y <= -40 && c.terminar()) t.y1 = c.zMax;
}

// Kind 3: weaves down a sine.
void iniciar3(Trayectoria& t, const Contexto& c) {
  t.x1 = -7;
  t.y1 = c.zMax;
  t.tiempo = 0.05f;
}
void paso3(Trayectoria& t, Contexto& c) {
  // tiempo runs downwards and counts as ten degrees per unit, so one full weave takes 36 units of
  // descent.
  t.x = 10 * std::sin(gradosARadianes(10 * t.tiempo)) + t.x1;
  t.y = t.y1 + t.tiempo;
  t.tiempo -= 0.1f * c.S;
  if (t.y <= -35 && c.terminar()) {
    t.tiempo = 0.05f;
    t.y1 = c.zMax;
  }
}

// Kind 4: three arcs in a cycle.
void iniciar4(Trayectoria& t, const Contexto&) {
  t.tiempo = 90;
  t.x1 = 5;
  // Gives -9, the same centre that the end of the third arc sets again.
  t.y1 = -36.0f / 2 - (-36.0f / 4);
  t.r = -18;
  t.move = 0;
}
void paso4(Trayectoria& t, Contexto& c) {
  // With r -18 and centre (5, -9), the first arc goes from (5, -27) at 90 degrees through (-13,
  // -9) at 180 to (5, 9) at 270.
  float px = t.x1 - t.r * std::cos(gradosARadianes(t.tiempo));
  float pz = t.r * std::sin(gradosARadianes(t.tiempo)) + t.y1;
  // Each change of arc builds the new centre from the point just computed. That point is still the
  // one returned in this step; the new arc shows from the next.
  if (t.move == 0 && t.tiempo >= 270) {
    t.r = 14;
    t.move = 1;
    t.y1 = pz;
    t.x1 = px - 5 - 7;
    t.tiempo = -180;
  } else if (t.move == 1 && t.tiempo >= 0) {
    t.move = 2;
    // The second arc ends near (-21, 9); the centre 18 below it with r -18 makes the third start
    // at that same point.
    t.x1 = px;
    t.r = -36.0f / 2;
    t.y1 = pz - 18;
    t.tiempo = -90;
  } else if (t.move == 2 && t.tiempo >= 90) {
    t.move = 0;
    t.x1 = 5;
    t.y1 = -9;
    t.r = -18;
    t.tiempo = 90;
    // The result is not needed, because the first arc is already set up again; the call still
    // counts the pass and may mark the enemy for removal.
    c.terminar();
  }
  t.tiempo += c.S;
  t.x = px;
  t.y = pz;
}

// Kind 5: a damped swing down toward the right.
void iniciar5(Trayectoria& t, const Contexto&) {
  t.x1 = 5;
  t.y1 = 10;
  t.tiempo = 0.05f;
}
void paso5(Trayectoria& t, Contexto& c) {
  t.y = t.y1 - 2 * t.tiempo;
  // The exponential damps the swing as tiempo grows: at 3.5 the offset is about 2.8 units to the
  // right, with y 7 units lower.
  t.x = t.x1 + 60 * std::exp(-(t.tiempo * t.tiempo) / 6) * std::sin(gradosARadianes(6 * t.tiempo));
  if (t.tiempo >= 3.5f) {
    t.tiempo = 0;
    // The next swing starts from the point just reached, so the path goes on without a jump.
    t.y1 = t.y;
    t.x1 = t.x;
  }
  t.tiempo += 0.05f * c.S;
  if ((t.y <= -35 || t.x > 5) && c.terminar()) {
    t.y1 = c.zMax;
    t.x = t.x1 = -20;
    t.tiempo = 0.05f;
    t.y = 26;
  }
}

// Kind 6: swings down on a cosine of an exponential.
void iniciar6(Trayectoria& t, const Contexto&) {
  t.x1 = (-20.0f + 5.0f) / 2.0f;
  t.y1 = 15;
  t.tiempo = 0.05f;
}
void paso6(Trayectoria& t, Contexto& c) {
  // The angle is e^tiempo, so the swing speeds up: from tiempo 0.05 to 3.5 it goes from about 1 to
  // 33 radians, some five full turns.
  t.x = 8.5f * std::cos(std::exp(t.tiempo)) + t.x1;
  t.y = t.y1 - 2 * t.tiempo;
  if (t.tiempo >= 3.5f) {
    t.tiempo = 0;
    // Only the height is carried over; x1 stays the centre of the swing.
    t.y1 = t.y;
  }
  t.tiempo += 0.05f * c.S;
  if (t.y <= -35 && c.terminar()) {
    t.y1 = c.zMax;
    t.x = t.x1 = -7.5f;
    t.tiempo = 0.05f;
  }
}

// Kind 7: zigzags down between the sides.
void iniciar7(Trayectoria& t, const Contexto&) {
  t.x1 = -20;
  t.y1 = 15;
  t.tiempo = 0.05f;
  t.alternar = 1;
}
void paso7(Trayectoria& t, Contexto& c) {
  t.y = t.y1 - 2 * t.tiempo;
  t.x = t.x1 + static_cast<float>(t.alternar) * t.tiempo;
  t.tiempo += 0.05f * c.S;
  // A pass starting at -20 ends past 5 after 25 units across and 50 down, near y -35. The next
  // starts at 5 and runs left until past -25. y1 is unchanged, so each pass begins again at 15.
  if (t.x > 5 || t.x < -25) {
    float nuevoX1 = t.x > 5 ? 5.0f : -20.0f;
    if (c.terminar()) {
      t.x1 = nuevoX1;
      t.alternar = -t.alternar;
      t.tiempo = 0;
    }
  }
}

// Kind 8: crosses on a sine at a random depth.
void iniciar8(Trayectoria& t, const Contexto& c) {
  t.x1 = -20 - 5;
  t.y1 = c.aleatorio(-30, 0);
  t.tiempo = 0;
}
void paso8(Trayectoria& t, Contexto& c) {
  // x runs from -25 to 10, which takes tiempo to 5: about 100 steps when S is 1.
  t.x = 7 * t.tiempo + t.x1;
  t.y = 5 * std::sin(3 * t.tiempo) + t.y1;
  t.tiempo += 0.05f * c.S;
  if (t.x >= 10 && c.terminar()) {
    t.y1 = c.aleatorio(-30, 0);
    t.tiempo = 0;
    t.x1 = -25;
  }
}

// Kind 9: drifts down a gentle sine from a random column.
void iniciar9(Trayectoria& t, const Contexto& c) {
  t.x1 = c.aleatorio(-20, 5);
  t.y1 = 15;
  t.tiempo = 0;
}
void paso9(Trayectoria& t, Contexto& c) {
  t.x = 5 * std::sin(gradosARadianes(10 * t.tiempo)) + t.x1;
  // From y1 15 the pass ends once tiempo falls below -50. y1 never changes, so a restart needs
  // only a new column and tiempo 0.
  t.y = t.tiempo + t.y1;
  t.tiempo -= 0.5f * c.S;
  if (t.y < -35 && c.terminar()) {
    t.x1 = c.aleatorio(-20, 5);
    t.tiempo = 0;
  }
}

// Kind 10: follows the ship.
void iniciar10(Trayectoria& t, const Contexto& c) {
  t.x1 = c.aleatorio(-20, 5);
  t.y1 = 15;
  t.tiempo = 0;
}
void paso10(Trayectoria& t, Contexto& c) {
  // Steers by the ship against its own point of the previous step.
  t.x1 += (c.naveX < t.x ? -0.1f : 0.1f) * c.S;
  // Each axis moves by 0.1 times S in every step, and equality counts as the positive side, so the
  // enemy hovers around the ship rather than stopping on it.
  t.y1 += (c.naveZ < t.y ? -0.1f : 0.1f) * c.S;
  t.x = t.x1;
  t.y = t.y1;
}

// The kinds, one row each: start values, path and leaving rule. An eleventh
// kind is one more row here and one template naming it. Members left out keep
// ValoresTipo's defaults.
const TipoEnemigo kTipos[] = {
    {.valores = {.quitar_energia = 1, .debilContra = 0, .experienciaBase = 20,
                 .objetoAleatorio1 = "elementoFluor", .objetoAleatorio2 = "elementoExtraño1", .conId = true},
     .iniciar = iniciar1, .paso = paso1, .salida = Salida::PasadoElLimite},
    {.valores = {.quitar_energia = 6, .debilContra = 0, .experienciaBase = 23,
                 .objetoAleatorio1 = "elementoRadio", .objetoAleatorio2 = "elementoBismuto", .conId = true},
     .iniciar = iniciar2, .paso = paso2, .salida = Salida::AlLimite},
    {.valores = {.quitar_energia = 7, .debilContra = 3, .experienciaBase = 15,
                 .objetoAleatorio1 = "elementoPlata", .objetoAleatorio2 = "elementoAgua", .conId = true},
     .iniciar = iniciar3, .paso = paso3, .salida = Salida::AlLimite},
    {.valores = {.quitar_energia = 5, .debilContra = 1, .experienciaBase = 35,
                 .objetoAleatorio1 = "elementoPlomo", .objetoAleatorio2 = "elementoUranio",
                 .conId = true, .inicioy = -36},
     .iniciar = iniciar4, .paso = paso4, .salida = Salida::PasadoElLimite},
    {.valores = {.quitar_energia = 6, .debilContra = 2, .experienciaBase = 33,
                 .objetoAleatorio1 = "elementoExtraño4", .objetoAleatorio2 = "elementoGrafeno", .conId = true},
     .iniciar = iniciar5, .paso = paso5, .salida = Salida::AlLimite},
    {.valores = {.quitar_energia = 8, .debilContra = 0, .experienciaBase = 20,
                 .objetoAleatorio1 = "elementoRubidio", .objetoAleatorio2 = "elementoExtraño2", .conId = true},
     .iniciar = iniciar6, .paso = paso6, .salida = Salida::AlLimite},
    {.valores = {.quitar_energia = 8, .debilContra = 0, .experienciaBase = 25,
                 .objetoAleatorio1 = "elementoTitanium", .objetoAleatorio2 = "elementoCobalto",
                 .velocidadPropia = 5, .conId = true},
     .iniciar = iniciar7, .paso = paso7, .salida = Salida::PasadoElLimite},
    {.valores = {.quitar_energia = 8, .debilContra = 1, .experienciaBase = 30,
                 .objetoAleatorio1 = "elementoCobre", .objetoAleatorio2 = "elementoHierro"},
     .iniciar = iniciar8, .paso = paso8, .salida = Salida::AlLimite},
    // Kind 9 has a plain tuning object of its own: only its constructor ran (speed,
    // passes and ramming factor 0), then the speed 0.3.
    {.valores = {.quitar_energia = 9, .debilContra = 0, .experienciaBase = 40,
                 .objetoAleatorio1 = "elementoUranio", .objetoAleatorio2 = "elementoPlatino",
                 .resistencia = 10, .velocidadSuelta = 0.3f},
     .iniciar = iniciar9, .paso = paso9, .salida = Salida::AlLimite},
    {.valores = {.quitar_energia = 10, .debilContra = 2, .experienciaBase = 50,
                 .objetoAleatorio1 = "elementoTungsteno", .objetoAleatorio2 = "elementoAntimateria",
                 .resistencia = 100, .dispara = false, .inicioy = -36},
     .iniciar = iniciar10, .paso = paso10, .salida = Salida::Nunca, .sigueNave = true},
};

// cuentaAntes excludes the pass now ending. With P 3, AlLimite removes the enemy at the end of its
// fourth pass and PasadoElLimite at the end of its fifth.
bool eliminaAlTerminar(Salida s, int cuentaAntes, int P) {
  switch (s) {
    case Salida::AlLimite:
      return cuentaAntes >= P;
    case Salida::PasadoElLimite:
      return cuentaAntes > P;
    case Salida::Nunca:
      return false;
  }
  return false;
}

}  // namespace

bool Contexto::terminar() {
  resultado->pasadaTerminada = true;
  // Decided before the count goes up, as eliminaAlTerminar expects. resultado and trayectoria must
  // be set, which pasoTrayectoria does.
  resultado->eliminar = eliminaAlTerminar(salida, trayectoria->contPasadas, P);
  trayectoria->contPasadas += 1;
  return !resultado->eliminar;  // true: it stays and restarts
}

int cantidadTipos() { return static_cast<int>(std::size(kTipos)); }

const TipoEnemigo* tipoEnemigo(int tipo) {
  // Kinds are numbered from 1; a number outside the table gives null.
  return tipo >= 1 && tipo <= cantidadTipos() ? &kTipos[tipo - 1] : nullptr;
}

const ValoresTipo& valoresTipo(int tipo) {
  const TipoEnemigo* k = tipoEnemigo(tipo);
  // An unknown kind gets the values of kind 1, so the reference is valid for any number.
  return k ? k->valores : kTipos[0].valores;
}

void iniciarTrayectoria(int tipo, Trayectoria& t, float zMax, const std::function<float(float, float)>& aleatorio) {
  // An unknown kind leaves t untouched. Speed and ship position are passed as 0 because the start
  // functions do not read them.
  if (const TipoEnemigo* k = tipoEnemigo(tipo)) k->iniciar(t, Contexto{0, zMax, 0, 0, aleatorio});
}

ResultadoPaso pasoTrayectoria(int tipo, Trayectoria& t, float S, int P, float zMax, float naveX, float naveZ,
                              const std::function<float(float, float)>& aleatorio) {
  ResultadoPaso res;
  if (const TipoEnemigo* k = tipoEnemigo(tipo)) {
    // The values are matched by position, so their order must follow the members of Contexto.
    Contexto c{S, zMax, naveX, naveZ, aleatorio, &res, &t, k->salida, P};
    k->paso(t, c);
  }
  // A step function that rewrites t.x or t.y on restart shows the new place at once; the others
  // still return the last point of the old pass. For an unknown kind this is the position t
  // already had.
  res.x = t.x;
  res.z = t.y;
  return res;
}

}  // namespace enemigos
