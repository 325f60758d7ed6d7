// The answers to the requests are installed by the program; a request made before its answer was
// installed (a program or a test that forgot one) would call through a null pointer.
#pragma once

// Ends the program with status 1 and a line on standard error naming the request.
[[noreturn]] void EndUnanswered(const char* request);

// The installed answer, or the end above when there is none.
template <class Answer>
Answer Installed(Answer answer, const char* request) {
  if (answer == nullptr) EndUnanswered(request);
  return answer;
}
