#pragma once
// The size of the window (or of the virtual screen when headless), in pixels.
// Screen coordinates have their origin at the bottom-left corner, y up.
namespace engine {

struct Screen {
  static int width();
  static int height();
  // Set by the window front end whenever the drawable size changes; values
  // below 1 are taken as 1. Headless runs keep the default 1280 x 720.
  static void setSize(int width, int height);
  static bool fullScreen();
  static void setFullScreen(bool on);  // a request the front end carries out
  // The game asks to end (a quit button); the front end stops after the frame.
  static void requestQuit(bool on = true);
  static bool quitRequested();
  static float aspect() { return static_cast<float>(width()) / static_cast<float>(height()); }
};

}  // namespace engine
