// The lists of the world kept with a last index that disagree with it, each named with what it
// holds; an empty text when all agree. Every game test program runs it after each test.
#pragma once

#include <string>

std::string DisagreeingUpperLists();
