/*
 * Registers Recorder's fields and its ping operation, so they can be reached by name.
 */
#include "core_support.hpp"

ENGINE_TYPE(Recorder) {
  t.field("label", &Recorder::label);
  t.field("count", &Recorder::count);
  t.field("speed", &Recorder::speed);
  t.field("slots", &Recorder::slots);
  t.field("peer", &Recorder::peer, engine::NotStored);
  t.op("ping", &Recorder::ping);
}
