// The starting point of tests of the world and of the program around it: fresh doubles, a
// throw-away program folder and the shared state as start-up finds it.
#pragma once

#include <gtest/gtest.h>

#include "core/files.h"
#include "support/fake_platform.h"
#include "world/world.h"

class WorldTest : public ::testing::Test {
 protected:
  WorldTest() {
    g = World{};
    g.shell.AppPath = app.Path();
  }
  ~WorldTest() override {
    SetFileFaultHook({});
    SetProgramFolder({});
  }

  FakePlatform fake;
  TempAppPath app;
};
