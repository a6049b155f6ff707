/*
 * Drives coroutine tasks of the engine through hand-stepped frames and checks when their code
 * runs, in what order, and what ends them. A test hands a Task to StartTask on the fixture's host,
 * moves time with Step or RunFor, then looks at what the task wrote into variables of the test.
 * Those variables reach the coroutines as reference parameters, so they have to outlive the tasks
 * that write to them. StartTask itself runs a task up to its first wait, which is why the counts
 * expected below are one higher than the number of steps.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "support/EngineFixture.h"

namespace {

using engine::Component;
using engine::GameObject;
using engine::Task;

// Adds nothing to Component: starting and stopping tasks comes from the base class, and
// AddComponent just needs a concrete type.
class Host : public Component {};

class TaskTest : public testsupport::EngineFixture {
protected:
  TaskTest() { host = GameObject::Create("host")->AddComponent<Host>(); }
  Host* host = nullptr;
  std::vector<std::string> steps;
};

Task Sequence(std::vector<std::string>& out) {
  out.push_back("first");
  co_await engine::NextFrame();
  out.push_back("second");
  co_await engine::WaitSeconds(1.0);
  out.push_back("after 1s");
  co_await engine::EndOfFrame();
  out.push_back("end of frame");
}

// Step(0.25) resumes NextFrame and begins the one-second wait. RunFor adds three quarters, so the
// wait stands at 0.75 s, and the next quarter brings it to exactly 1.0 s.
TEST_F(TaskTest, FirstStepRunsInsideStartThenFollowsItsWaits) {
  auto handle = host->StartTask(Sequence(steps));
  EXPECT_EQ(steps, std::vector<std::string>{"first"});
  EXPECT_TRUE(handle.IsRunning());
  Step(0.25);
  EXPECT_EQ(steps.back(), "second");
  RunFor(0.75, 0.25);  // 0.75 s into the 1 s wait
  EXPECT_EQ(steps.back(), "second");
  Step(0.25);
  // Resumed after the wait and again at the end of that same frame.
  EXPECT_EQ(steps, (std::vector<std::string>{"first", "second", "after 1s", "end of frame"}));
  EXPECT_FALSE(handle.IsRunning());
}

TEST_F(TaskTest, WaitSecondsCountsGameTimeAndRealtimeIgnoresScale) {
  engine::Time::setTimeScale(0.0f);
  bool game = false, real = false;
  // The lambda captures nothing and takes its state as a parameter on purpose. Parameters are kept
  // in the coroutine frame, while captures live in the closure object, which here is a temporary
  // gone before the task resumes.
  host->StartTask([](bool& flag) -> Task {
    co_await engine::WaitSeconds(0.5);
    flag = true;
  }(game));
  host->StartTask([](bool& flag) -> Task {
    co_await engine::WaitSecondsRealtime(0.5);
    flag = true;
  }(real));
  RunFor(1.0, 0.1);
  EXPECT_FALSE(game);
  EXPECT_TRUE(real);
}

TEST_F(TaskTest, ZeroWaitStillYieldsOneFrame) {
  int count = 0;
  host->StartTask([](int& n) -> Task {
    while (true) {
      ++n;
      co_await engine::WaitSeconds(0);
    }
  }(count));
  // One run inside StartTask, then one for each of the two steps, gives 3. If a zero wait didn't
  // suspend, the loop would never leave StartTask.
  EXPECT_EQ(count, 1);
  Step();
  Step();
  EXPECT_EQ(count, 3);
}

TEST_F(TaskTest, WaitUntilAndAsyncOperation) {
  bool flag = false;
  auto op = std::make_shared<engine::AsyncOperation>();
  host->StartTask([](bool& f, std::shared_ptr<engine::AsyncOperation> o, std::vector<std::string>& out) -> Task {
    co_await engine::WaitUntil([&f] { return f; });
    out.push_back("condition");
    co_await engine::WaitFor(o);
    out.push_back("operation");
  }(flag, op, steps));
  Step();
  EXPECT_TRUE(steps.empty());
  flag = true;
  Step();
  EXPECT_EQ(steps, std::vector<std::string>{"condition"});
  // This step passes with the operation still open, so the task has to stay suspended in its
  // second wait until Complete is called.
  Step();
  op->Complete();
  Step();
  EXPECT_EQ(steps, (std::vector<std::string>{"condition", "operation"}));
}

Task Inner(std::vector<std::string>& out) {
  out.push_back("inner start");
  co_await engine::NextFrame();
  out.push_back("inner end");
}

Task Outer(std::vector<std::string>& out) {
  out.push_back("outer start");
  co_await Inner(out);
  out.push_back("outer end");
}

// Awaiting a task costs no frame of its own: Inner starts within StartTask, and after its single
// wait both "inner end" and "outer end" arrive in the same step.
TEST_F(TaskTest, AwaitedTaskRunsInPlace) {
  host->StartTask(Outer(steps));
  EXPECT_EQ(steps, (std::vector<std::string>{"outer start", "inner start"}));
  Step();
  EXPECT_EQ(steps, (std::vector<std::string>{"outer start", "inner start", "inner end", "outer end"}));
}

TEST_F(TaskTest, TasksStopWithTheirOwnerAndOnRequest) {
  int ticks = 0;
  auto loop = [](int& n) -> Task {
    while (true) {
      ++n;
      co_await engine::NextFrame();
    }
  };
  // The count goes to 1 here and to 2 in the step. Deactivating the object ends the task at once,
  // and reactivating doesn't bring it back.
  auto a = host->StartTask(loop(ticks));
  Step();
  EXPECT_EQ(ticks, 2);
  host->gameObject()->SetActive(false);
  EXPECT_FALSE(a.IsRunning());
  Step();
  EXPECT_EQ(ticks, 2);
  host->gameObject()->SetActive(true);
  // An inactive object cannot start tasks; an active one can, and stopping by handle works.
  auto b = host->StartTask(loop(ticks));
  host->StopTask(b);
  Step();
  EXPECT_EQ(ticks, 3);
  auto c = host->StartTask(loop(ticks));
  // Starting c made the count 4. It stays there through the step, so the task gets no further turn
  // once its owner is destroyed, and its handle can still be asked afterwards.
  E().Destroy(host->gameObject());
  Step();
  EXPECT_FALSE(c.IsRunning());
  EXPECT_EQ(ticks, 4);
}

TEST_F(TaskTest, StartOnInactiveObjectIsLoggedAndRefused) {
  host->gameObject()->SetActive(false);
  int n = 0;
  auto h = host->StartTask([](int& x) -> Task {
    ++x;
    co_return;
  }(n));
  EXPECT_FALSE(h);
  // The coroutine object exists before StartTask can refuse it, so zero also shows that creating a
  // Task runs none of its body.
  EXPECT_EQ(n, 0);
  EXPECT_TRUE(mLogs.Contains("couldn't be started"));
}

TEST_F(TaskTest, TaskStoppingItselfAndFailingTaskAreHandled) {
  int n = 0;
  host->StartTask([](Host* h, int& x) -> Task {
    ++x;
    co_await engine::NextFrame();
    h->StopAllTasks();
    ++x;  // runs to the next suspension, then the task is gone
    co_await engine::NextFrame();
    ++x;
  }(host, n));
  auto* other = GameObject::Create("other")->AddComponent<Host>();
  other->StartTask([]() -> Task {
    co_await engine::NextFrame();
    throw std::runtime_error("task broke");
  }());
  // This step resumes both tasks: the first stops itself yet still raises n to 2, the second
  // throws. The next step shows that neither comes back, as n remains 2 and no task is counted.
  Step();
  Step();
  EXPECT_EQ(n, 2);
  EXPECT_TRUE(mLogs.Contains("task broke", engine::LogKind::Exception));
  EXPECT_EQ(E().Tasks().Count(), 0u);
}

TEST_F(TaskTest, TaskLocalsAreReleasedWhenStopped) {
  auto token = std::make_shared<int>(1);
  std::weak_ptr<int> watch = token;
  // The token is moved into the coroutine's own parameter, leaving the frame as its sole owner.
  // The weak pointer therefore expires exactly when StopTask destroys the frame, without waiting
  // for another step.
  auto h = host->StartTask([](std::shared_ptr<int> keep) -> Task {
    while (keep) co_await engine::NextFrame();
  }(std::move(token)));
  Step();
  EXPECT_FALSE(watch.expired());
  host->StopTask(h);
  EXPECT_TRUE(watch.expired());
}

TEST_F(TaskTest, TasksGoOnInStartOrderWhateverTheyWaitFor) {
  bool condition = false;
  std::vector<std::string> order;
  // The wait is a generic parameter because each kind of wait has its own type, and the name is
  // taken by value so that it lives in the frame until the task resumes.
  auto after = [](std::vector<std::string>& out, std::string name, auto wait) -> Task {
    co_await std::move(wait);
    out.push_back(name);
  };
  // Started in this order; all of them go on in the frame at one second, the game-time waits whatever
  // their times, the real-time one, the condition and the one waiting for every frame among them.
  host->StartTask(after(order, "game 1.0 s", engine::WaitSeconds(1.0)));
  host->StartTask([](std::vector<std::string>& out, bool& cond) -> Task {
    while (true) {
      co_await engine::NextFrame();
      if (cond) out.push_back("every frame");
    }
  }(order, condition));
  host->StartTask(after(order, "game 0.9 s", engine::WaitSeconds(0.9)));
  host->StartTask(after(order, "condition", engine::WaitUntil([&condition] { return condition; })));
  host->StartTask(after(order, "real 1.0 s", engine::WaitSecondsRealtime(1.0)));
  host->StartTask(after(order, "game 1.0 s again", engine::WaitSeconds(1.0)));
  // Three quarters bring the time to 0.75 s, short of even the 0.9 s wait. The next step reaches
  // 1.0 s, where 0.9 s and 1.0 s are both due, and the earlier due time must not jump ahead of the
  // start order.
  RunFor(0.75, 0.25);
  EXPECT_TRUE(order.empty());
  condition = true;
  Step(0.25);
  EXPECT_EQ(order, (std::vector<std::string>{"game 1.0 s", "every frame", "game 0.9 s", "condition", "real 1.0 s",
                                             "game 1.0 s again"}));
  // The task left over is the endless every-frame loop.
  EXPECT_EQ(E().Tasks().Count(), 1u);
}

// Frames are at most a third of a second of game time: the waits below are counted in quarters.
TEST_F(TaskTest, StoppedWaitingTasksLeaveNothingThatWakesALaterOne) {
  auto wait = [](int& out, double seconds) -> Task {
    co_await engine::WaitSeconds(seconds);
    ++out;
  };
  int kept = 0, stopped = 0, later = 0;
  auto kept30 = host->StartTask(wait(kept, 30.0));
  // Each stopped task's slot goes to the next one, while its entry still waits for its time.
  for (int i = 0; i < 1000; ++i) host->StopTask(host->StartTask(wait(stopped, 1.0 + i * 0.001)));
  auto five = host->StartTask(wait(later, 5.0));
  // Three seconds go past the stopped tasks' wake times, which run from 1.0 s to 1.999 s. If such
  // an entry woke whatever now sits in its slot, the five-second task would finish here.
  RunFor(3.0, 0.25);
  EXPECT_EQ(stopped, 0);
  EXPECT_EQ(later, 0);
  EXPECT_TRUE(five.IsRunning());
  // Brings the total to 5.25 s, past the five-second wait. The 25 s that follow make it 30.25 s,
  // past the 30-second one.
  RunFor(2.25, 0.25);
  EXPECT_EQ(later, 1);
  EXPECT_TRUE(kept30.IsRunning());
  RunFor(25.0, 0.25);
  EXPECT_EQ(kept, 1);
  EXPECT_EQ(stopped, 0);
  EXPECT_EQ(E().Tasks().Count(), 0u);
}

}  // namespace

namespace {

// Handles of tasks that ended keep testing as not running, and stopping by them does nothing, also
// once newer tasks have taken the ended tasks' places.
TEST_F(TaskTest, HandleOfAnEndedTaskNeverNamesANewerOne) {
  auto once = []() -> Task { co_await engine::NextFrame(); };
  int ticks = 0;
  auto loop = [](int& n) -> Task {
    while (true) {
      ++n;
      co_await engine::NextFrame();
    }
  };
  std::vector<engine::TaskHandle> ended;
  for (int i = 0; i < 4; ++i) ended.push_back(host->StartTask(once()));
  Step();
  Step();
  auto stopped = host->StartTask(loop(ticks));
  host->StopTask(stopped);
  Step();
  std::vector<engine::TaskHandle> running;
  // Five new tasks match the five that ended, four by finishing and one by being stopped, so every
  // freed place can be taken again before the old handles are used.
  for (int i = 0; i < 5; ++i) running.push_back(host->StartTask(loop(ticks)));
  for (const auto& h : ended) {
    EXPECT_FALSE(h.IsRunning());
    host->StopTask(h);
  }
  host->StopTask(stopped);
  Step();
  for (const auto& h : running) EXPECT_TRUE(h.IsRunning());
  EXPECT_EQ(E().Tasks().Count(), 5u);
  // One tick from the stopped task, five from starting the loops and five from the last step. A
  // stale handle that stopped a newer task would make this smaller.
  EXPECT_EQ(ticks, 1 + 5 + 5);
}

}  // namespace
