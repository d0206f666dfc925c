/*
 * Registers both probes with the engine, so scene JSON can attach and bind them.
 */
#include "ui_support.hpp"

ENGINE_TYPE(UiProbe) {
  t.field("destroyOnDown", &UiProbe::destroyOnDown);
  t.field("label", &UiProbe::label);
  t.op("hit", &UiProbe::hit);
  t.op("take", &UiProbe::take);
}

ENGINE_TYPE(DragOnlyProbe) { t.base<UiProbe>(); }
