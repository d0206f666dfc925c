#pragma once
// The next-tick gate: an effect acts when game time has passed its stored
// next-tick time, which then becomes now plus the period.
inline bool pasaTick(float& proximo, double ahora, double periodo) {
  if (!(ahora > static_cast<double>(proximo))) return false;
  proximo = static_cast<float>(ahora + periodo);
  return true;
}
