# Builds the demo data into a fresh folder, runs the replay script on it and checks that the game
# drew the captured frames and ended through its unload. Every run is repeatable: the game's time
# follows its frames (the stepped clock) and its random generator starts from SEED (default 1), so
# a run plays the same on a busy machine as on an idle one.
cmake_policy(SET CMP0057 NEW)
file(REMOVE_RECURSE ${WORK})
execute_process(COMMAND ${DATAKIT} demo ${SOURCE}/demo ${WORK} RESULT_VARIABLE built)
if(NOT built EQUAL 0)
  message(FATAL_ERROR "datakit demo failed: ${built}")
endif()

# A run may bring its own settings file in place of the empty one the demo starts with.
if(DEFINED SETTINGS)
  configure_file(${SETTINGS} ${WORK}/data/velmorath.ini COPYONLY)
endif()

if(NOT DEFINED SEED)
  set(SEED 1)
endif()
if(NOT DEFINED MISSING)
  set(MISSING report)
endif()
if(NOT DEFINED SAVES)
  set(SAVES no)
endif()
execute_process(COMMAND ${REPLAY} --game ${WORK} --script ${SCRIPT} --frames ${WORK}/frames --dump ${WORK}/end.txt
    --clock stepped --seed ${SEED} --missing ${MISSING} --dump-saves ${SAVES}
  RESULT_VARIABLE replayed)
if(NOT replayed EQUAL 0)
  message(FATAL_ERROR "replay failed: ${replayed}")
endif()

file(GLOB frames ${WORK}/frames/frame-*.png)
list(LENGTH frames count)
if(count EQUAL 0)
  message(FATAL_ERROR "no frame was captured")
endif()
file(READ ${WORK}/end.txt dump)
if(NOT dump MATCHES "GameMode ")
  message(FATAL_ERROR "the end-state dump is missing")
endif()

# Every captured frame's pixels must have the checksum that FRAMES gives it (compare_frames.cmake).
set(CAPTURED ${WORK}/frames)
include(${CMAKE_CURRENT_LIST_DIR}/compare_frames.cmake)

# A run's expected file holds its whole end-state dump after a block of "#" lines that say what the
# run shows. Lines that IGNORED (a file of regular expressions, one a line) matches are left out of
# both sides. With the environment variable GOLDEN_UPDATE set, the dump replaces the expected
# lines and the "#" block stays.
if(NOT DEFINED EXPECT)
  return()
endif()
file(STRINGS ${WORK}/end.txt dumped)
if(DEFINED ENV{GOLDEN_UPDATE})
  file(STRINGS ${EXPECT} comments REGEX "^#")
  list(JOIN comments "\n" header)
  file(WRITE ${EXPECT} "${header}\n${dump}")
  message(STATUS "rewrote ${EXPECT}")
  return()
endif()
file(STRINGS ${EXPECT} wanted REGEX "^[^#]")
set(ignored)
if(DEFINED IGNORED)
  file(STRINGS ${IGNORED} ignored REGEX "^[^#]")
endif()
foreach(pattern IN LISTS ignored)
  list(FILTER wanted EXCLUDE REGEX "${pattern}")
  list(FILTER dumped EXCLUDE REGEX "${pattern}")
endforeach()
if(NOT wanted STREQUAL dumped)
  set(report)
  foreach(line IN LISTS wanted)
    if(NOT line IN_LIST dumped)
      string(APPEND report "\n- ${line}")
    endif()
  endforeach()
  foreach(line IN LISTS dumped)
    if(NOT line IN_LIST wanted)
      string(APPEND report "\n+ ${line}")
    endif()
  endforeach()
  message(FATAL_ERROR "the end-state dump differs from ${EXPECT} (- expected, + dumped; "
    "scripts/golden-update rewrites it):${report}\n\nwhole dump:\n${dump}")
endif()
