/*
 * Decides which screenshots a window run should write and when. After each frame's step the active
 * scene's name and the board's visibility are compared with what the last call saw, and a change
 * queues a file with a countdown. The same call then counts the queue down and hands back the
 * files that are due; writing them is left to the caller. Countdowns run in calls, so it must be
 * called once per frame.
 */
#include "app/moment_shots.hpp"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "ship/class_nave.hpp"

namespace app {

namespace {

// The stage's summary board is on screen.
bool boardShows() {
  class_nave* nave = class_nave::deEscena();
  engine::GameObject* board = nave ? nave->MenuScoreLlegadaAsteroide.get() : nullptr;
  return board && board->activeInHierarchy();
}

}  // namespace

bool MomentShots::prepare(std::string& error) const {
  std::error_code ec;
  std::filesystem::create_directories(dir_, ec);
  if (ec || !std::filesystem::is_directory(dir_)) {
    error = "--screenshot-dir: cannot make the folder " + dir_ + (ec ? " (" + ec.message() + ")" : std::string());
    return false;
  }
  return true;
}

void MomentShots::plan(const std::string& scene, const std::string& what, int frames) {
  char number[16];
  // The number is taken when the shot is planned, so a dropped shot leaves a gap in the numbering.
  std::snprintf(number, sizeof number, "%02d-", ++planned_);
  const std::string name = number + scene + (what.empty() ? std::string() : "-" + what) + ".png";
  pending_.push_back({(std::filesystem::path(dir_) / name).string(), scene, frames});
}

std::vector<std::string> MomentShots::afterStep(engine::World& world) {
  const engine::Scene* active = world.activeScene();
  const std::string scene = active ? active->name() : std::string();
  if (scene != scene_) {
    for (const Pending& p : pending_)
      std::fprintf(stderr, "astrovoyage: %s was left before its screenshot %s\n", p.scene.c_str(), p.file.c_str());
    pending_.clear();
    scene_ = scene;
    boardShown_ = false;
    if (!scene.empty()) plan(scene, "", kSceneDelayFrames);
  }
  const bool board = boardShows();
  // The board was drawn in this frame already: its picture is taken now.
  if (board && !boardShown_) plan(scene, "board", 1);
  boardShown_ = board;
  std::vector<std::string> due;
  // New shots are counted down in this same call: one planned with 1 is returned at once, one with
  // 20 on the 19th call after this.
  for (Pending& p : pending_)
    if (--p.framesLeft <= 0) due.push_back(p.file);
  std::erase_if(pending_, [](const Pending& p) { return p.framesLeft <= 0; });
  return due;
}

}  // namespace app
