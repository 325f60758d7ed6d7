// The starting point of the shell's tests: fresh doubles, a throw-away program folder and the
// shared state as start-up finds it.
#pragma once

#include <gtest/gtest.h>

#include "core/files.h"
#include "support/fake_platform.h"
#include "world/world.h"

class ShellTest : public ::testing::Test {
 protected:
  ShellTest() {
    g = World{};
    g.shell.AppPath = app.Path();
  }
  ~ShellTest() override { SetFileFaultHook({}); }

  FakePlatform fake;
  TempAppPath app;
};
