#include "enemies/trayectorias.hpp"

#include <cmath>

namespace enemigos {

namespace {
const ValoresTipo kTipos[10] = {
    {1, 0, 20, "elementoFluor", "elementoExtraño1"},    {6, 0, 23, "elementoRadio", "elementoBismuto"},
    {7, 3, 15, "elementoPlata", "elementoAgua"},        {5, 1, 35, "elementoPlomo", "elementoUranio"},
    {6, 2, 33, "elementoExtraño4", "elementoGrafeno"},  {8, 0, 20, "elementoRubidio", "elementoExtraño2"},
    {8, 0, 25, "elementoTitanium", "elementoCobalto"},  {8, 1, 30, "elementoCobre", "elementoHierro"},
    {9, 0, 40, "elementoUranio", "elementoPlatino"},    {10, 2, 50, "elementoTungsteno", "elementoAntimateria"},
};

// Kinds 1, 4 and 7 leave when the count before the ending pass is above the limit;
// kind 10 never; the others at or above it.
bool eliminaAlTerminar(int tipo, int cuentaAntes, int P) {
  if (tipo == 10) return false;
  if (tipo == 1 || tipo == 4 || tipo == 7) return cuentaAntes > P;
  return cuentaAntes >= P;
}
}  // namespace

const ValoresTipo& valoresTipo(int tipo) { return kTipos[(tipo >= 1 && tipo <= 10) ? tipo - 1 : 0]; }

void iniciarTrayectoria(int tipo, Trayectoria& t, float zMax, const std::function<float(float, float)>& aleatorio) {
  switch (tipo) {
    case 1:
      t.tiempo = 0.01f;
      t.aux_X = -20;
      t.alternar = 1;
      break;
    case 2:
      t.x1 = -2 - 5;
      t.y1 = zMax;
      t.tiempo = 0.05f;
      break;
    case 3:
      t.x1 = -7;
      t.y1 = zMax;
      t.tiempo = 0.05f;
      break;
    case 4:
      t.tiempo = 90;
      t.x1 = 5;
      t.y1 = -36.0f / 2 - (-36.0f / 4);
      t.r = -18;
      t.move = 0;
      break;
    case 5:
      t.x1 = 5;
      t.y1 = 10;
      t.tiempo = 0.05f;
      break;
    case 6:
      t.x1 = (-20.0f + 5.0f) / 2.0f;
      t.y1 = 15;
      t.tiempo = 0.05f;
      break;
    case 7:
      t.x1 = -20;
      t.y1 = 15;
      t.tiempo = 0.05f;
      t.alternar = 1;
      break;
    case 8:
      t.x1 = -20 - 5;
      t.y1 = aleatorio(-30, 0);
      t.tiempo = 0;
      break;
    case 9:
      t.x1 = aleatorio(-20, 5);
      t.y1 = 15;
      t.tiempo = 0;
      break;
    case 10:
      t.x1 = aleatorio(-20, 5);
      t.y1 = 15;
      t.tiempo = 0;
      break;
    default:
      break;
  }
}

ResultadoPaso pasoTrayectoria(int tipo, Trayectoria& t, float S, int P, float zMax, float naveX, float naveZ,
                              const std::function<float(float, float)>& aleatorio) {
  ResultadoPaso res;
  auto terminar = [&]() {
    res.pasadaTerminada = true;
    res.eliminar = eliminaAlTerminar(tipo, t.contPasadas, P);
    t.contPasadas += 1;
    return !res.eliminar;  // true: it stays and restarts
  };
  switch (tipo) {
    case 1: {
      t.x = t.aux_X + static_cast<float>(t.alternar) * 6.5f * t.tiempo;
      t.y = -30.0f + std::exp(t.tiempo);
      t.tiempo += 0.03f * S;
      if (t.y >= 10 && terminar()) {
        t.alternar = -t.alternar;
        t.tiempo = 0.1f;
        t.aux_X = t.alternar == 1 ? -20.0f : 5.0f;
        t.x = t.aux_X;
        t.y = -30;
      }
      break;
    }
    case 2: {
      t.x = 10 * std::cos(t.tiempo) + t.x1;
      t.y = t.y1 - (3 * std::sin(t.tiempo)) * (3 * std::cos(t.tiempo));
      t.y1 -= 0.08f * S;
      t.tiempo += 0.05f;
      if (t.y <= -40 && terminar()) t.y1 = zMax;
      break;
    }
    case 3: {
      t.x = 10 * std::sin(gradosARadianes(10 * t.tiempo)) + t.x1;
      t.y = t.y1 + t.tiempo;
      t.tiempo -= 0.1f * S;
      if (t.y <= -35 && terminar()) {
        t.tiempo = 0.05f;
        t.y1 = zMax;
      }
      break;
    }
    case 4: {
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
        terminar();
      }
      t.tiempo += S;
      t.x = px;
      t.y = pz;
      break;
    }
    case 5: {
      t.y = t.y1 - 2 * t.tiempo;
      t.x = t.x1 + 60 * std::exp(-(t.tiempo * t.tiempo) / 6) * std::sin(gradosARadianes(6 * t.tiempo));
      if (t.tiempo >= 3.5f) {
        t.tiempo = 0;
        t.y1 = t.y;
        t.x1 = t.x;
      }
      t.tiempo += 0.05f * S;
      if ((t.y <= -35 || t.x > 5) && terminar()) {
        t.y1 = zMax;
        t.x = t.x1 = -20;
        t.tiempo = 0.05f;
        t.y = 26;
      }
      break;
    }
    case 6: {
      t.x = 8.5f * std::cos(std::exp(t.tiempo)) + t.x1;
      t.y = t.y1 - 2 * t.tiempo;
      if (t.tiempo >= 3.5f) {
        t.tiempo = 0;
        t.y1 = t.y;
      }
      t.tiempo += 0.05f * S;
      if (t.y <= -35 && terminar()) {
        t.y1 = zMax;
        t.x = t.x1 = -7.5f;
        t.tiempo = 0.05f;
      }
      break;
    }
    case 7: {
      t.y = t.y1 - 2 * t.tiempo;
      t.x = t.x1 + static_cast<float>(t.alternar) * t.tiempo;
      t.tiempo += 0.05f * S;
      if (t.x > 5 || t.x < -25) {
        float nuevoX1 = t.x > 5 ? 5.0f : -20.0f;
        if (terminar()) {
          t.x1 = nuevoX1;
          t.alternar = -t.alternar;
          t.tiempo = 0;
        }
      }
      break;
    }
    case 8: {
      t.x = 7 * t.tiempo + t.x1;
      t.y = 5 * std::sin(3 * t.tiempo) + t.y1;
      t.tiempo += 0.05f * S;
      if (t.x >= 10 && terminar()) {
        t.y1 = aleatorio(-30, 0);
        t.tiempo = 0;
        t.x1 = -25;
      }
      break;
    }
    case 9: {
      t.x = 5 * std::sin(gradosARadianes(10 * t.tiempo)) + t.x1;
      t.y = t.tiempo + t.y1;
      t.tiempo -= 0.5f * S;
      if (t.y < -35 && terminar()) {
        t.x1 = aleatorio(-20, 5);
        t.tiempo = 0;
      }
      break;
    }
    case 10: {
      // Steers by the ship against its own point of the previous step.
      t.x1 += (naveX < t.x ? -0.1f : 0.1f) * S;
      t.y1 += (naveZ < t.y ? -0.1f : 0.1f) * S;
      t.x = t.x1;
      t.y = t.y1;
      break;
    }
    default:
      break;
  }
  res.x = t.x;
  res.z = t.y;
  return res;
}

}  // namespace enemigos
