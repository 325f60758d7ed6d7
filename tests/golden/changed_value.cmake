# Plays a run against a copy of its expected dump in which the line FROM reads TO instead: the
# comparison must report that one line, or a golden run could let a change of a single value pass.
file(READ ${EXPECT} wanted)
string(REPLACE "\n${FROM}\n" "\n${TO}\n" changed "${wanted}")
if(changed STREQUAL wanted)
  message(FATAL_ERROR "${EXPECT} has no line \"${FROM}\"")
endif()
set(EXPECT ${WORK}-changed.expected)
file(WRITE ${EXPECT} "${changed}")
include(${CMAKE_CURRENT_LIST_DIR}/run_replay.cmake)
