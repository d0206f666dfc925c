/*
 * Checks game time, real time and the sequences that wait on them. Each test drives the world by
 * hand with fixed frame lengths, so every wait ends on an exact tick: a step is 0.02 s, and 50
 * make one game second. Waiter holds the coroutines and records when they resume; a test must pass
 * them to startSequence on the same behaviour, which then owns their lifetime.
 */
#include "core_support.hpp"

using namespace engine;

namespace {
class Waiter : public Behaviour {
 public:
  // -1 means not woken yet, as 0 is a valid tick.
  int64_t wokeAtTick = -1;
  bool realWoke = false;
  int frames = 0;
  int stepsSeen = 0;
  Sequence waitGame(double s) {
    co_await waitSeconds(s);
    wokeAtTick = Time::ticks();
  }
  Sequence waitReal(double s) {
    co_await waitRealtime(s);
    realWoke = true;
  }
  Sequence countFrames(int n) {
    for (int i = 0; i < n; ++i) {
      co_await nextFrame();
      ++frames;
    }
  }
  Sequence child() { co_await waitSeconds(0.1); }
  Sequence parent() {
    // The parent goes on only when the child has finished, so the two waits add up: 5 + 5 = 10
    // ticks.
    co_await child();
    co_await child();
    wokeAtTick = Time::ticks();
  }
  Sequence selfStopping() {
    co_await nextFixedStep();
    ++stepsSeen;
    gameObject().setActive(false);  // stops this very sequence
    co_await nextFixedStep();
    ++stepsSeen;
  }
};
}  // namespace

ENGINE_TYPE(Waiter) {}

TEST_F(EngineTest, WaitingThreeGameSecondsWakesAtTick150) {
  auto* w = world.createObject("w")->addComponent<Waiter>();
  w->startSequence(w->waitGame(3));
  for (int i = 0; i < 149; ++i) world.step(0.02);
  EXPECT_EQ(w->wokeAtTick, -1);
  world.step(0.02);
  EXPECT_EQ(w->wokeAtTick, 150);
}

TEST_F(EngineTest, TimeScaleZeroFreezesGameTimeButNotRealTime) {
  auto* w = world.createObject("w")->addComponent<Waiter>();
  w->startSequence(w->waitGame(0.5));
  w->startSequence(w->waitReal(0.5));
  world.setTimeScale(0);
  // Two real seconds pass, enough for the 0.5 s real wait, while no fixed step runs and the game
  // wait makes no progress.
  for (int i = 0; i < 100; ++i) world.step(0.02);
  EXPECT_EQ(w->wokeAtTick, -1);
  EXPECT_EQ(world.ticks(), 0);
  EXPECT_TRUE(w->realWoke);
  world.setTimeScale(1);
  for (int i = 0; i < 25; ++i) world.step(0.02);
  EXPECT_EQ(w->wokeAtTick, 25);
}

TEST_F(EngineTest, TimeScaleChangesFixedStepsPerRealSecond) {
  world.setTimeScale(0.3f);
  for (int i = 0; i < 50; ++i) world.step(0.02);
  // 50 frames * 0.02 s * 0.3 = 0.3 game seconds, or 15 steps; the next 10 frames at double speed
  // add 20 more.
  EXPECT_EQ(world.ticks(), 15);
  world.setTimeScale(2.0f);
  for (int i = 0; i < 10; ++i) world.step(0.02);
  EXPECT_EQ(world.ticks(), 35);
}

TEST_F(EngineTest, IsMultipleOfIsExactEveryFiftyTicks) {
  std::vector<int64_t> hits, halves;
  for (int i = 0; i < 200; ++i) {
    world.step(0.02);
    // 1.0 s is 50 ticks and 0.5 s is 25, so 200 ticks give 4 and 8 hits.
    if (world.isMultipleOf(1.0)) hits.push_back(world.ticks());
    if (world.isMultipleOf(0.5)) halves.push_back(world.ticks());
  }
  EXPECT_EQ(hits, (std::vector<int64_t>{50, 100, 150, 200}));
  EXPECT_EQ(halves.size(), 8u);
}

TEST_F(EngineTest, StallsNeverSpiral) {
  world.maxFixedStepsPerFrame = 5;
  // Ten seconds would need 500 fixed steps; the cap allows 5, and the rest must not carry over
  // into the next frame.
  world.step(10.0);
  EXPECT_EQ(world.ticks(), 5);
  world.step(0.02);
  EXPECT_EQ(world.ticks(), 6) << "the backlog beyond the cap is dropped";
}

TEST_F(EngineTest, SequencesFramesNestingAndStopWithTheirObject) {
  GameObject* o = world.createObject("w");
  auto* w = o->addComponent<Waiter>();
  w->startSequence(w->countFrames(3));
  w->startSequence(w->parent());
  world.stepFixedFrames(2);
  EXPECT_EQ(w->frames, 2);
  world.stepFixedFrames(20);
  EXPECT_EQ(w->frames, 3);
  EXPECT_EQ(w->wokeAtTick, 10) << "two nested waits of 0.1 s";
  EXPECT_EQ(w->runningSequences(), 0u);

  w->startSequence(w->waitGame(1));
  // Switching off and on within one frame still ends the sequence, and enabling does not revive
  // it. The 60 frames that follow would be enough for its 50 tick wait.
  o->setActive(false);
  o->setActive(true);
  world.stepFixedFrames(60);
  EXPECT_EQ(w->wokeAtTick, 10) << "disabling stopped the sequence";
}

TEST_F(EngineTest, SequenceThatDisablesItsOwnObjectStopsSafely) {
  auto* w = world.createObject("w")->addComponent<Waiter>();
  w->startSequence(w->selfStopping());
  world.stepFixedFrames(5);
  EXPECT_EQ(w->stepsSeen, 1);
}

TEST_F(EngineTest, DestroyedObjectStopsItsSequences) {
  GameObject* o = world.createObject("w");
  auto* w = o->addComponent<Waiter>();
  w->startSequence(w->waitGame(1));
  world.destroy(o);
  world.stepFixedFrames(80);  // must not resume into a deleted behaviour
  EXPECT_EQ(world.objectCount(), 0u);
}

TEST_F(EngineTest, InvokeLaterRunsAnOperationAfterGameSeconds) {
  auto* r = world.createObject("r")->addComponent<Recorder>();
  r->label = "late";
  r->invokeLater("ping", 0.5f);
  // 0.5 s is 25 ticks, so nothing may happen after 24.
  world.stepFixedFrames(24);
  EXPECT_EQ(std::count(Recorder::journal().begin(), Recorder::journal().end(), "ping late"), 0);
  world.stepFixedFrames(1);
  EXPECT_EQ(std::count(Recorder::journal().begin(), Recorder::journal().end(), "ping late"), 1);
}
