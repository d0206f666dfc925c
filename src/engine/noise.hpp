#pragma once
// Deterministic 2D gradient (Perlin) noise in double precision.
//
// The lattice repeats every 256 units and the cell coordinates are taken
// apart in double precision, so samples far from the origin (offsets of 1e5
// to 1e7) are as smooth and exact as those near it. The same input always
// gives the same output, on every run and machine.
namespace engine {

// Noise in [0, 1]; 0.5 at every integer lattice point. Non-finite input gives 0.5.
double perlinNoise(double x, double y);

// The underlying signed noise, in [-1, 1]; 0 at every integer lattice point.
double perlinNoiseSigned(double x, double y);

}  // namespace engine
