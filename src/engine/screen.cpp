/*
 * Stores window size, full-screen request and quit request for the whole process.
 */
#include "engine/screen.hpp"

namespace engine {
namespace {
int gWidth = 1280;
int gHeight = 720;
bool gFull = false;
bool gQuit = false;
}  // namespace

int Screen::width() { return gWidth; }
int Screen::height() { return gHeight; }
// The lower limit of 1 keeps aspect() from dividing by zero.
void Screen::setSize(int w, int h) {
  gWidth = w < 1 ? 1 : w;
  gHeight = h < 1 ? 1 : h;
}
bool Screen::fullScreen() { return gFull; }
void Screen::setFullScreen(bool on) { gFull = on; }
void Screen::requestQuit(bool on) { gQuit = on; }
bool Screen::quitRequested() { return gQuit; }

}  // namespace engine
