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
execute_process(COMMAND ${REPLAY} --game ${WORK} --script ${SCRIPT} --frames ${WORK}/frames --dump ${WORK}/end.txt
    --clock stepped --seed ${SEED}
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

# A run may name lines that its end-state dump must hold; lines starting with "#" explain them.
if(DEFINED EXPECT)
  file(STRINGS ${EXPECT} wanted REGEX "^[^#]")
  string(REPLACE "\n" ";" dumped "${dump}")
  foreach(line IN LISTS wanted)
    if(NOT line IN_LIST dumped)
      message(FATAL_ERROR "the end-state dump lacks \"${line}\":\n${dump}")
    endif()
  endforeach()
endif()
