// Checks that run after every test of a test program, each naming what it found wrong (an empty
// text when all is well); what one names fails the test that just ended.
#pragma once

#include <functional>
#include <string>

void AddAfterEachTestCheck(std::function<std::string()> check);
