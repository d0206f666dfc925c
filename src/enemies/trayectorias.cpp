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
  t.x = t.aux_X + static_cast<float>(t.alternar) * 6.5f * t.tiempo;
  t.y = -30.0f + std::exp(t.tiempo);
  t.tiempo += 0.03f * c.S;
  if (t.y >= 10 && c.terminar()) {
    t.alternar = -t.alternar;
    t.tiempo = 0.1f;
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
  t.y = t.y1 - (3 * std::sin(t.tiempo)) * (3 * std::cos(t.tiempo));
  t.y1 -= 0.08f * c.S;
  t.tiempo += 0.05f;
  if (t.y <= -40 && c.terminar()) t.y1 = c.zMax;
}

// Kind 3: weaves down a sine.
void iniciar3(Trayectoria& t, const Contexto& c) {
  t.x1 = -7;
  t.y1 = c.zMax;
  t.tiempo = 0.05f;
}
void paso3(Trayectoria& t, Contexto& c) {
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
  t.y1 = -36.0f / 2 - (-36.0f / 4);
  t.r = -18;
  t.move = 0;
}
void paso4(Trayectoria& t, Contexto& c) {
  float px = t.x1 - t.r * std::cos(gradosARadianes(t.tiempo));
  float pz = t.r * std::sin(gradosARadianes(t.tiempo)) + t.y1;
  if (t.move == 0 && t.tiempo >= 270) {
    t.r = 14;
    t.move = 1;
    t.y1 = pz;
    t.x1 = px - 5 - 7;
    t.tiempo = -180;
  } else if (t.move == 1 && t.tiempo >= 0) {
    t.move = 2;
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
  t.x = t.x1 + 60 * std::exp(-(t.tiempo * t.tiempo) / 6) * std::sin(gradosARadianes(6 * t.tiempo));
  if (t.tiempo >= 3.5f) {
    t.tiempo = 0;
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
  t.x = 8.5f * std::cos(std::exp(t.tiempo)) + t.x1;
  t.y = t.y1 - 2 * t.tiempo;
  if (t.tiempo >= 3.5f) {
    t.tiempo = 0;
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
  t.y1 += (c.naveZ < t.y ? -0.1f : 0.1f) * c.S;
  t.x = t.x1;
  t.y = t.y1;
}

// The kinds, one row each: start values, path and leaving rule. An eleventh
// kind is one more row here and one template naming it.
//  quitar_energia, debilContra, experienciaBase, drops, resistencia, velocidadPropia,
//  velocidadSuelta, dispara, conId, inicioy
const TipoEnemigo kTipos[] = {
    {{1, 0, 20, "elementoFluor", "elementoExtraño1", 0, 0, -1, true, true, -30}, iniciar1, paso1, Salida::PasadoElLimite},
    {{6, 0, 23, "elementoRadio", "elementoBismuto", 0, 0, -1, true, true, -30}, iniciar2, paso2, Salida::AlLimite},
    {{7, 3, 15, "elementoPlata", "elementoAgua", 0, 0, -1, true, true, -30}, iniciar3, paso3, Salida::AlLimite},
    {{5, 1, 35, "elementoPlomo", "elementoUranio", 0, 0, -1, true, true, -36}, iniciar4, paso4, Salida::PasadoElLimite},
    {{6, 2, 33, "elementoExtraño4", "elementoGrafeno", 0, 0, -1, true, true, -30}, iniciar5, paso5, Salida::AlLimite},
    {{8, 0, 20, "elementoRubidio", "elementoExtraño2", 0, 0, -1, true, true, -30}, iniciar6, paso6, Salida::AlLimite},
    {{8, 0, 25, "elementoTitanium", "elementoCobalto", 0, 5, -1, true, true, -30}, iniciar7, paso7,
     Salida::PasadoElLimite},
    {{8, 1, 30, "elementoCobre", "elementoHierro", 0, 0, -1, true, false, -30}, iniciar8, paso8, Salida::AlLimite},
    // Kind 9 has a plain tuning object of its own: only its constructor ran (speed,
    // passes and ramming factor 0), then the speed 0.3.
    {{9, 0, 40, "elementoUranio", "elementoPlatino", 10, 0, 0.3f, true, false, -30}, iniciar9, paso9, Salida::AlLimite},
    {{10, 2, 50, "elementoTungsteno", "elementoAntimateria", 100, 0, -1, false, false, -36}, iniciar10, paso10,
     Salida::Nunca},
};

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

int cantidadTipos() { return static_cast<int>(std::size(kTipos)); }

const TipoEnemigo* tipoEnemigo(int tipo) {
  return tipo >= 1 && tipo <= cantidadTipos() ? &kTipos[tipo - 1] : nullptr;
}

const ValoresTipo& valoresTipo(int tipo) {
  const TipoEnemigo* k = tipoEnemigo(tipo);
  return k ? k->valores : kTipos[0].valores;
}

void iniciarTrayectoria(int tipo, Trayectoria& t, float zMax, const std::function<float(float, float)>& aleatorio) {
  if (const TipoEnemigo* k = tipoEnemigo(tipo)) k->iniciar(t, Contexto{0, zMax, 0, 0, aleatorio, {}});
}

ResultadoPaso pasoTrayectoria(int tipo, Trayectoria& t, float S, int P, float zMax, float naveX, float naveZ,
                              const std::function<float(float, float)>& aleatorio) {
  ResultadoPaso res;
  if (const TipoEnemigo* k = tipoEnemigo(tipo)) {
    Contexto c{S, zMax, naveX, naveZ, aleatorio, [&]() {
                 res.pasadaTerminada = true;
                 res.eliminar = eliminaAlTerminar(k->salida, t.contPasadas, P);
                 t.contPasadas += 1;
                 return !res.eliminar;  // true: it stays and restarts
               }};
    k->paso(t, c);
  }
  res.x = t.x;
  res.z = t.y;
  return res;
}

}  // namespace enemigos
