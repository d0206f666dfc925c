#pragma once
// The player's language, read in one place: the stored choice "IdiomaElegido"
// that the title screen writes on every pick. The text table applies this code,
// and every screen that picks texts or recipe-row names by language (the lab
// pages, the skill slots, the status list, the fixed labels) asks here too, so
// no two of them can speak different languages in one scene.
#include <string>
#include <string_view>

namespace idiomaJuego {

// True for the codes the game has texts for ("en" and "es").
bool tieneTextos(std::string_view code);
// The stored choice when it is a language of the game; "en" when nothing is
// stored or the stored code has no texts (the title's third choice "al").
std::string elegido();

}  // namespace idiomaJuego
