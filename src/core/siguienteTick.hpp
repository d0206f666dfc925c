#pragma once
// The next-tick gate: an effect acts when game time has passed its stored
// next-tick time, which then becomes now plus the period.
inline bool pasaTick(float& proximo, double ahora, double periodo) {
  if (!(ahora > static_cast<double>(proximo))) return false;
  proximo = static_cast<float>(ahora + periodo);
  return true;
}

// The same gate for periods that are whole multiples of the fixed step: the
// stored float time is compared with a margin far below one step, so a 0.1 s
// period ticks every fifth 0.02 s step and never slips to the sixth through
// float rounding.
inline bool pasaTickFijo(float& proximo, double ahora, double periodo) {
  if (!(ahora + 1e-4 > static_cast<double>(proximo))) return false;
  proximo = static_cast<float>(ahora + periodo);
  return true;
}
