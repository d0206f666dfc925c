# What the instrumented game plays for the optimiser's counts (see
# ProfileGuided.cmake): headless voyages from the title to the second world on
# three seeds and the practice stage, each in a data folder of its own.
# cmake -DGAME=<instrumented astrovoyage> -DDATA=<folder> -P profile_play.cmake
if(NOT GAME OR NOT DATA)
  message(FATAL_ERROR "profile_play.cmake needs -DGAME=... and -DDATA=...")
endif()

set(runs
  "voyage-1|--seed|1"
  "voyage-2|--seed|2"
  "voyage-3|--seed|3"
  "practice-1|--scene|practica|--seed|1")
foreach(run ${runs})
  string(REPLACE "|" ";" args "${run}")
  list(POP_FRONT args name)
  file(MAKE_DIRECTORY ${DATA}/${name})
  execute_process(
    COMMAND ${GAME} --headless --autopilot ${args} --data-dir ${DATA}/${name}
    RESULT_VARIABLE rc
    OUTPUT_FILE ${DATA}/${name}/output.txt
    ERROR_FILE ${DATA}/${name}/errors.txt)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "the instrumented game stopped with '${rc}' playing ${name} (see ${DATA}/${name})")
  endif()
  message(STATUS "profile: played ${name}")
endforeach()
