// A request made while no answer is installed for it ends the program with a line that names the
// request, where a call through the empty pointer would crash.
#include <gtest/gtest.h>

#include <functional>

#include "world/requests.h"
#include "world/story_requests.h"

namespace {

struct UnansweredCase {
  const char* request;
  std::function<void()> make;
};

TEST(Requests, ARequestWithoutAnAnswerEndsNamingIt) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const UnansweredCase cases[] = {
      {"ShowNotice", [] { ShowNotice("x", 0, 100); }},
      {"RenderGameFrame", [] { RenderGameFrame(-1); }},
      {"Form1_Unload", [] { Form1_Unload(); }},
      {"HandleWallObjectClick", [] { HandleWallObjectClick(0, 0, 0); }},
  };
  for (const UnansweredCase& c : cases) {
    SCOPED_TRACE(c.request);
    // The child of the death test drops every answer; this process keeps them.
    EXPECT_EXIT(
        {
          InstallProgramRequests({});
          InstallStoryRequests({});
          c.make();
        },
        testing::ExitedWithCode(1), std::string("the request ") + c.request + " has no answer installed");
  }
}

}  // namespace
