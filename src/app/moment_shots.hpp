#pragma once
// Screenshots of the moments of a window run worth looking at
// (`--screenshot-dir DIR`): a few frames after each scene is entered and a few
// frames after the summary board shows. The files are numbered in the order
// they are taken: DIR/01-asteroides.png, DIR/02-asteroides-board.png,
// DIR/03-escenaCargando.png, DIR/04-planeta.png, ...
#include <string>
#include <vector>

#include "engine/world.hpp"

namespace app {

class MomentShots {
 public:
  // Frames between entering a scene and its picture (the scene has drawn itself by then).
  static constexpr int kSceneDelayFrames = 20;

  explicit MomentShots(std::string dir) : dir_(std::move(dir)) {}
  // Makes the folder; false with the reason when it cannot be made.
  bool prepare(std::string& error) const;
  // Looks at the world after a frame's step; the files to write once this
  // frame is drawn (usually none).
  std::vector<std::string> afterStep(engine::World& world);

 private:
  struct Pending {
    std::string file;
    std::string scene;  // a shot whose scene is left before it is due is dropped
    int framesLeft = 0;
  };
  void plan(const std::string& scene, const std::string& what, int frames);

  std::string dir_;
  std::string scene_;
  bool boardShown_ = false;
  int planned_ = 0;
  std::vector<Pending> pending_;
};

}  // namespace app
