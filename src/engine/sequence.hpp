#pragma once
// Timed sequences on C++20 coroutines.
//
//   Sequence Enemy::attack() {
//     co_await waitSeconds(3);      // game time: never wakes while the time scale is 0
//     co_await waitRealtime(1);     // real time
//     co_await nextFrame();
//     co_await nextFixedStep();
//     co_await otherSequence();     // runs another sequence to its end
//   }
//   startSequence(attack());
//
// A sequence runs at once up to its first wait. It stops when its behaviour's
// object is disabled or destroyed (its frame is destroyed, locals included).
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

class Behaviour;

enum class WaitKind { None, NextFrame, NextFixedStep, GameTime, RealTime, Until };

class SequenceRunner;

class Sequence {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct FinalAwaiter {
    bool await_ready() noexcept { return false; }
    std::coroutine_handle<> await_suspend(Handle h) noexcept;
    void await_resume() noexcept {}
  };

  struct promise_type {
    SequenceRunner* runner = nullptr;
    std::coroutine_handle<> continuation;
    Sequence get_return_object() { return Sequence(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };

  Sequence() = default;
  explicit Sequence(Handle h) : h_(h) {}
  Sequence(Sequence&& o) noexcept : h_(std::exchange(o.h_, {})) {}
  Sequence& operator=(Sequence&& o) noexcept {
    if (this != &o) {
      if (h_) h_.destroy();
      h_ = std::exchange(o.h_, {});
    }
    return *this;
  }
  Sequence(const Sequence&) = delete;
  ~Sequence() {
    if (h_) h_.destroy();
  }
  bool done() const { return !h_ || h_.done(); }
  Handle handle() const { return h_; }

  // Awaiting a sequence runs it as a child of the awaiting one.
  bool await_ready() const noexcept { return done(); }
  std::coroutine_handle<> await_suspend(Handle parent) noexcept;
  void await_resume() const noexcept {}

 private:
  Handle h_;
};

class SequenceRunner {
 public:
  SequenceRunner(Behaviour* owner, Sequence seq);
  // Resumes when the wait is over; returns false once the sequence has ended.
  bool poll(WaitKind phase);
  bool finished() const { return finished_; }
  void start();

  // Set by the awaitables.
  WaitKind wait = WaitKind::None;
  int64_t untilMicros = 0;
  uint64_t frameStamp = 0;
  uint64_t tickStamp = 0;
  std::function<bool()> predicate;
  std::coroutine_handle<> current;
  bool failed = false;
  Behaviour* owner;

 private:
  Sequence root_;
  bool finished_ = false;
  void resume();
};

struct WaitAwaiter {
  WaitKind kind;
  double seconds = 0;
  std::function<bool()> predicate;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle h) noexcept;
  void await_resume() const noexcept {}
};

// Waits for the given game seconds (scaled time).
inline WaitAwaiter waitSeconds(double seconds) { return {WaitKind::GameTime, seconds, {}}; }
// Waits for the given real seconds (not scaled, runs while paused).
inline WaitAwaiter waitRealtime(double seconds) { return {WaitKind::RealTime, seconds, {}}; }
inline WaitAwaiter nextFrame() { return {WaitKind::NextFrame, 0, {}}; }
inline WaitAwaiter nextFixedStep() { return {WaitKind::NextFixedStep, 0, {}}; }
inline WaitAwaiter waitUntil(std::function<bool()> p) { return {WaitKind::Until, 0, std::move(p)}; }

}  // namespace engine
