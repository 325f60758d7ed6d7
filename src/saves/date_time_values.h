// Date-time values as saved games keep them: whole days since 30 December 1899, the time of day as
// the fraction of a day.
#pragma once

#include <string>

#include "platform/system.h"

double DateValue(const LocalDateTime& now);
double TimeValue(const LocalDateTime& now);
// The short forms the save list shows: "17.12.2026" and "14:05:09".
std::string ShortDateText(double date);
std::string ShortTimeText(double time);
