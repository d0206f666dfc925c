#include "interface/pasarParametrosObjetosIdiomas.hpp"

ENGINE_TYPE(pasarParametrosObjetosIdiomas) { t.field("languaje", &pasarParametrosObjetosIdiomas::languaje); }
