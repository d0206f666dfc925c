#pragma once
// Everything game code needs to describe what is drawn.
#include "engine/render/camera.hpp"
#include "engine/render/layers.hpp"
#include "engine/render/light.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/particles.hpp"
#include "engine/render/render_system.hpp"
#include "engine/render/renderers.hpp"
#include "engine/screen.hpp"
