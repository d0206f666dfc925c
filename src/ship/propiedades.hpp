#pragma once
// Properties of the carrier records: a plain get and set of one field,
// written as Nombre() to read and Nombre(v) to write.
#define PROPIEDAD(Tipo, Nombre, campo)    \
  Tipo Nombre() const { return campo; }   \
  void Nombre(Tipo v) { campo = v; }
#define PROPIEDAD_REF(Tipo, Nombre, campo)          \
  const Tipo& Nombre() const { return campo; }      \
  Tipo& Nombre() { return campo; }                  \
  void Nombre(const Tipo& v) { campo = v; }
