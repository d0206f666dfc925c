#pragma once
#include <string>

#include "app/options.hpp"
#include "engine/world.hpp"

namespace app {

// Returned by runWindow when no display can be opened.
inline constexpr int kNoDisplay = -1;
// Exit code when a window was needed (--screenshot, --bench-frames) and none could be opened.
inline constexpr int kExitNoDisplay = 3;
// Runs the scene in a window; the process exit code, or kNoDisplay with the
// reason in noDisplay.
// Makes the default stage inputs for a stage scene started on its own.
void prepareStage(engine::World& world, const Options& opt, const std::string& scene);
int runWindow(const Options& opt, const std::string& scene, std::string& noDisplay);

}  // namespace app
