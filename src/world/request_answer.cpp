/*
 * Turns a null answer met by Installed into a named exit.
 */
#include "world/request_answer.h"

#include <cstdio>
#include <cstdlib>

void EndUnanswered(const char* request) {
  std::fprintf(stderr, "VelmorathEN: the request %s has no answer installed\n", request);
  std::exit(1);
}
