// The settings program's message boxes.
#pragma once

#include <string>

#include "platform/system.h"

// A box carrying the program's title; texts in Windows-1250.
MessageAnswer SetupMessage(const std::string& text, MessageButtons buttons);
