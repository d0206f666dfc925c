#pragma once
// A hook on an explosion's animator state whose enter and exit do nothing: the
// explosion itself goes by its clip's event (see extingirExplosion).
#include "engine/animation.hpp"

class eliminarExplosion : public engine::StateBehaviour {};
