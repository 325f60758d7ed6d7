# Builds the demo data into a fresh folder, runs the replay script on it and checks that the game
# drew the captured frames and ended through its unload.
file(REMOVE_RECURSE ${WORK})
execute_process(COMMAND ${DATAKIT} demo ${SOURCE}/demo ${WORK} RESULT_VARIABLE built)
if(NOT built EQUAL 0)
  message(FATAL_ERROR "datakit demo failed: ${built}")
endif()

execute_process(COMMAND ${REPLAY} --game ${WORK} --script ${SCRIPT} --frames ${WORK}/frames --dump ${WORK}/end.txt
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
