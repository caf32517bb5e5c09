// A clean runtime for each test, with every program thread ended afterwards.
#pragma once

#include <gtest/gtest.h>

#include "platform/runtime/halt.h"
#include "platform/runtime/idle.h"
#include "platform/runtime/threads.h"
#include "platform/runtime/timer_clock.h"

class RuntimeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    lrd::runtime::ResetRuntime();
    lrd::runtime::UseTestTimerClock();
  }
  void TearDown() override {
    // Aborting first ends threads that still wait for events. If one outlasts the five seconds,
    // the ASSERT returns early and the runtime is not reset under it.
    lrd::runtime::AbortProgram();
    ASSERT_TRUE(lrd::runtime::WaitForAllThreads(std::chrono::seconds(5)));
    lrd::runtime::ResetRuntime();
  }
  // ASSERT_TRUE needs a void function; failing here does not stop the calling test.
  static void WaitIdle() { ASSERT_TRUE(lrd::runtime::WaitIdle(std::chrono::seconds(5))); }
};
