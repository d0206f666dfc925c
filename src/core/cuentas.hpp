#pragma once
// Amount arithmetic that never overflows: sums and products of counts, money
// and loads saturate at the limits of their type.
#include <cstdint>
#include <limits>

namespace cuentas {

inline int64_t sumar(int64_t a, int64_t b) {
  int64_t r;
  if (__builtin_add_overflow(a, b, &r))
    return b > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
  return r;
}

inline int64_t multiplicar(int64_t a, int64_t b) {
  int64_t r;
  if (__builtin_mul_overflow(a, b, &r))
    return (a < 0) != (b < 0) ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
  return r;
}

// The nearest int to a 64-bit amount.
inline int aInt(int64_t v) {
  if (v > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (v < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(v);
}

inline int sumarInt(int a, int64_t b) { return aInt(sumar(a, b)); }

}  // namespace cuentas
