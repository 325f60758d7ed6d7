// The main of every test executable: headless devices unless the caller chose others, and the
// checks that run after every test.
#include <gtest/gtest.h>

#include <cstdlib>
#include <utility>
#include <vector>

#include "support/after_each_test.h"

namespace {

std::vector<std::function<std::string()>>& Checks() {
  static std::vector<std::function<std::string()>> checks;
  return checks;
}

// The end of a test is told to the listeners in reverse order, so this one, added after the
// printer, runs before the result is printed and its failure counts for the test that ended.
class AfterEachTest : public ::testing::EmptyTestEventListener {
  void OnTestEnd(const ::testing::TestInfo&) override {
    for (const auto& check : Checks()) {
      const std::string fault = check();
      if (!fault.empty()) ADD_FAILURE() << fault;
    }
  }
};

}  // namespace

void AddAfterEachTestCheck(std::function<std::string()> check) { Checks().push_back(std::move(check)); }

int main(int argc, char** argv) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("ALSOFT_DRIVERS", "null", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::UnitTest::GetInstance()->listeners().Append(new AfterEachTest);
  return RUN_ALL_TESTS();
}
