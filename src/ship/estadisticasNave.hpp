#pragma once
// The ship's profile stats: the values the level rule grows and the ship, its
// profile (itemsNave) and its stage-end record (itemNave2) carry between flights.
// One record for all three; each starts from its own values.

struct estadisticasNave {
  int experiencia = 0;
  int energia = 0;
  int nivels = 0;
  int capacidad = 0;
  int suerte = 0;
  int totalDisparos = 0;
  int MAXSHIELD = 80;
  int MAXTURBO = 10;
  int MAXENERGIA = 1;
  // The speed slider's maximum (the level rule grows it as a 16-bit value).
  int MAXVELOCIDAD = 1;
  // The factor of the level threshold (nivels x nivels x NEXTLEVEL).
  int NEXTLEVEL = 1;

  // The values above are those a profile starts with; a ship starts with these.
  static estadisticasNave deNave() {
    estadisticasNave e;
    e.suerte = 1;
    e.totalDisparos = 5;
    e.MAXENERGIA = 110;
    e.MAXVELOCIDAD = -1;
    e.NEXTLEVEL = 1600;
    return e;
  }
};
