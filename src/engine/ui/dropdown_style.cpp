/*
 * Registers DropdownStyle's row colours, font size and centring flag with the type registry, each
 * field under its own member name.
 */
#include "engine/ui/dropdown_style.hpp"

#include "engine/registry.hpp"

namespace engine::ui {

ENGINE_TYPE(DropdownStyle) {
  t.field("itemColor", &DropdownStyle::itemColor);
  t.field("selectedItemColor", &DropdownStyle::selectedItemColor);
  t.field("itemTextColor", &DropdownStyle::itemTextColor);
  t.field("itemFontSize", &DropdownStyle::itemFontSize);
  t.field("centred", &DropdownStyle::centred);
}

}  // namespace engine::ui
