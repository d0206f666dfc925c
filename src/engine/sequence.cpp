/*
 * Drives nested coroutines through a SequenceRunner. Each wait records its condition and the
 * innermost coroutine in the runner and suspends; poll() resumes that coroutine once the condition
 * holds. An awaited child runs in place of its parent and passes control back when it ends.
 */
#include "engine/sequence.hpp"

#include <cmath>

#include "engine/log.hpp"
#include "engine/object.hpp"
#include "engine/world.hpp"

namespace engine {

std::coroutine_handle<> Sequence::FinalAwaiter::await_suspend(Handle h) noexcept {
  auto& p = h.promise();
  // After a failure the parent is not resumed, so an exception in a child ends the whole chain.
  if (p.continuation && !(p.runner && p.runner->failed)) return p.continuation;
  return std::noop_coroutine();
}

void Sequence::promise_type::unhandled_exception() {
  // Must be set here, because the final awaiter runs next and reads it.
  if (runner) runner->failed = true;
  try {
    std::rethrow_exception(std::current_exception());
  } catch (const std::exception& e) {
    logError("sequence on ", runner && runner->owner ? runner->owner->gameObject().name() : std::string("?"),
             " stopped: ", e.what());
  } catch (...) {
    logError("sequence stopped by an unknown exception");
  }
}

std::coroutine_handle<> Sequence::await_suspend(Handle parent) noexcept {
  // The child shares the runner, so its own waits are recorded there too.
  h_.promise().runner = parent.promise().runner;
  h_.promise().continuation = parent;
  if (h_.promise().runner) h_.promise().runner->current = h_;
  return h_;
}

void WaitAwaiter::await_suspend(Sequence::Handle h) noexcept {
  SequenceRunner* r = h.promise().runner;
  if (!r) return;
  r->current = h;
  r->wait = kind;
  World& w = World::current();
  r->frameStamp = w.frameCount();
  r->tickStamp = static_cast<uint64_t>(w.ticks());
  // At 2,000,000 game microseconds, a wait of 1.5 seconds ends at 3,500,000.
  if (kind == WaitKind::GameTime)
    r->untilMicros = w.gameMicros() + static_cast<int64_t>(std::llround(seconds * 1e6));
  else if (kind == WaitKind::RealTime)
    r->untilMicros = w.unscaledMicros() + static_cast<int64_t>(std::llround(seconds * 1e6));
  r->predicate = predicate;
}

SequenceRunner::SequenceRunner(Behaviour* o, Sequence seq) : owner(o), root_(std::move(seq)) {
  // The promise keeps this address, so the runner must not be moved afterwards.
  root_.handle().promise().runner = this;
  current = root_.handle();
}

void SequenceRunner::start() { resume(); }

void SequenceRunner::resume() {
  // Cleared before resuming, since the coroutine may set its next wait during the call.
  wait = WaitKind::None;
  std::coroutine_handle<> h = current;
  if (h && !h.done()) h.resume();
  if (failed || root_.done()) finished_ = true;
}

bool SequenceRunner::poll(WaitKind phase) {
  if (finished_) return false;
  World& w = World::current();
  bool ready = false;
  switch (wait) {
    case WaitKind::None:
      ready = false;
      break;
    case WaitKind::NextFrame:
      // The stamp prevents waking in the frame that began the wait.
      ready = phase == WaitKind::NextFrame && w.frameCount() > frameStamp;
      break;
    case WaitKind::NextFixedStep:
      ready = phase == WaitKind::NextFixedStep && static_cast<uint64_t>(w.ticks()) > tickStamp;
      break;
    case WaitKind::GameTime:
      ready = phase == WaitKind::NextFrame && w.gameMicros() >= untilMicros;
      break;
    case WaitKind::RealTime:
      ready = phase == WaitKind::NextFrame && w.unscaledMicros() >= untilMicros;
      break;
    case WaitKind::Until:
      // An empty predicate counts as true.
      ready = phase == WaitKind::NextFrame && (!predicate || predicate());
      break;
  }
  if (ready) resume();
  return !finished_;
}

}  // namespace engine
