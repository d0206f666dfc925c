#pragma once
// The look of an open dropdown's rows, for the Dropdown on the same object: the
// UI system draws its rows in these colours and at this font size, the labels
// centred or at the left. A dropdown without one keeps the plain default look.
#include "engine/ui/widgets.hpp"

namespace engine::ui {

class DropdownStyle : public Component {
 public:
  Color itemColor = colors::white;
  Color selectedItemColor{0.8f, 0.85f, 1.0f, 1.0f};
  Color itemTextColor{0.196f, 0.196f, 0.196f, 1.0f};
  float itemFontSize = 14.0f;  // canvas units
  bool centred = false;
};

}  // namespace engine::ui
