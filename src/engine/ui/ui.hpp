#pragma once
// The UI model: canvases, rect transforms, widgets, pointer events and the
// immediate-mode label (see the headers for what the front end calls).
#include "engine/ui/canvas.hpp"
#include "engine/ui/events.hpp"
#include "engine/ui/ui_system.hpp"
#include "engine/ui/widgets.hpp"
