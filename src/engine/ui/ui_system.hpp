#pragma once
// The UI service of a world: canvas layout, pointer events on widgets, the
// focused input field, and what the renderer draws.
//
// What the front end needs:
//   - feed pointers through Input (mouse, touches; engine/input.hpp);
//   - after World::step, draw UiSystem::drawList() in order (screen pixels,
//     bottom-left origin), then Gui::labels() (immediate-mode labels, top-left
//     origin, y down, as Gui::label takes them).
// Nothing else: the system creates itself with the first canvas.
//
// Pointer events: at the start of every frame the pointer activity since the
// previous one is replayed in order. A press goes to the topmost graphic under
// the pointer (canvases by sortingOrder, later siblings above earlier ones);
// from there each event goes to the first object up the parents whose
// handlers accept it (PointerHandler::acceptsPointer). A press sends
// PointerDown; moving the pressed pointer at least dragThreshold pixels from
// where it went down sends BeginDrag then Drag (and Drag on each later move);
// the release sends PointerUp, then PointerClick when it ends over the object
// that would take a click there and that object is the one the press chose
// (and no other object took a drag of this press), then EndDrag when a drag
// began. A pointer that goes down and up between two
// frames still gives PointerDown, PointerUp and PointerClick. The mouse wheel
// scrolls the scroll view under the mouse.
#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/input.hpp"
#include "engine/ui/widgets.hpp"

namespace engine::ui {

struct UiDrawItem {
  enum class Kind { Image, RawImage, Text };
  Kind kind = Kind::Image;
  const Graphic* source = nullptr;  // null for parts the system adds (an open dropdown's rows)
  std::array<glm::vec2, 4> corners{};  // screen pixels: bottom-left, top-left, top-right, bottom-right
  bool clipped = false;
  Rect clip;  // screen pixels, when clipped (masks above the graphic)
  Color color = colors::white;
  // Image
  std::shared_ptr<Sprite> sprite;
  ImageType imageType = ImageType::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  int fillOrigin = 0;
  float fillAmount = 1.0f;
  bool preserveAspect = false;
  // RawImage
  std::shared_ptr<Texture> texture;
  glm::vec4 uvRect{0.0f, 0.0f, 1.0f, 1.0f};
  // Text
  std::string text;
  float fontSize = 14.0f;  // screen pixels (canvas font size x scale factor)
  FontStyle fontStyle = FontStyle::Normal;
  TextAnchor alignment = TextAnchor::UpperLeft;
  float lineSpacing = 1.0f;
  bool wrap = true;
};

struct GuiStyle {
  int fontSize = 14;  // pixels
  Color color = colors::white;
  TextAnchor alignment = TextAnchor::UpperLeft;
};

struct GuiLabel {
  Rect rect;  // x, y from the top-left corner of the screen (y down), pixels
  std::string text;
  GuiStyle style;
};

// Immediate-mode labels: call inside Behaviour::onGui; the frame's labels
// are kept until the next frame's onGui pass.
struct Gui {
  static void label(Rect rect, std::string text, const GuiStyle& style = {});
  static const std::vector<GuiLabel>& labels();
};

class UiSystem : public System {
 public:
  // Before Input's beginStep, so that it replays the pointer activity Input
  // has queued and on-screen buttons pressed now reach this frame.
  int order() const override { return -200; }
  void beginStep() override;
  void frame() override;
  void lateFrame() override;
  void componentDestroyed(Component& c) override;

  float dragThreshold = 5.0f;  // pixels

  void addCanvas(Canvas* c);
  // Root screen canvases that are shown, in draw order (world-space ones are drawn
  // first, through the main camera, and take no pointer hits).
  std::vector<Canvas*> rootCanvases() const;
  // Every drawn graphic in draw order (what drawList describes).
  std::vector<Graphic*> graphicsInDrawOrder() const;
  std::vector<UiDrawItem> drawList() const;
  // The topmost graphic taking hits at a screen point, or null.
  Graphic* raycast(glm::vec2 screen) const;
  // Lays out every canvas now (also done at the start and end of every frame).
  void layoutAll();

  InputField* focusedField() const { return focused_.get(); }
  void setFocus(InputField* f);
  Dropdown* openDropdown() const { return openDropdown_.get(); }
  void setOpenDropdown(Dropdown* d);

  // Replays one pointer sample now (the frame start does this for Input's queue).
  void processPointer(const PointerSample& s);

 private:
  friend struct Gui;
  struct PointerState {
    bool down = false;
    bool dragging = false;
    glm::vec2 pressPosition{0.0f};
    glm::vec2 lastPosition{0.0f};
    Ref<GameObject> pressTarget;
    Ref<GameObject> clickTarget;
    Ref<GameObject> dragTarget;
  };
  void pointerDown(int id, glm::vec2 pos);
  void pointerMove(int id, glm::vec2 pos);
  void pointerUp(int id, glm::vec2 pos);
  PointerEvent makeEvent(PointerEventType type, int id, const PointerState& st, glm::vec2 pos, GameObject* hit) const;
  GameObject* hitObject(glm::vec2 pos) const;

  std::vector<Ref<Canvas>> canvases_;
  std::map<int, PointerState> pointers_;
  Ref<InputField> focused_;
  Ref<Dropdown> openDropdown_;
  std::vector<GuiLabel> labels_;
};

}  // namespace engine::ui
