# What the command line and the driver do with input that cannot be right: each case must
# end with a clear message and a non-zero exit status, never a crash, a hang or success.
#   cmake -DKELMOOR=<binary> -DWORK=<scratch dir> -P bad_input.cmake
if(NOT KELMOOR OR NOT WORK)
  message(FATAL_ERROR "usage: cmake -DKELMOOR=<kelmoor binary> -DWORK=<scratch dir> -P ${CMAKE_CURRENT_LIST_FILE}")
endif()

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/data" "${WORK}/adir")
file(WRITE "${WORK}/afile" "dump\n")
file(WRITE "${WORK}/dump.txt" "dump\n")
set(problems "")

# run(<name> <expected text on stderr> <args...>): a refused command line.
function(refused name want)
  execute_process(COMMAND "${KELMOOR}" ${ARGN} INPUT_FILE "${WORK}/dump.txt" OUTPUT_VARIABLE out ERROR_VARIABLE err
                  RESULT_VARIABLE status TIMEOUT 60)
  if(status EQUAL 0 OR NOT status MATCHES "^[0-9]+$")
    list(APPEND problems "${name}: exit status '${status}', expected a non-zero number")
  endif()
  string(FIND "${err}" "${want}" at)
  if(at EQUAL -1)
    list(APPEND problems "${name}: stderr does not say '${want}': ${err}")
  endif()
  set(problems "${problems}" PARENT_SCOPE)
endfunction()

set(H --headless --data-dir "${WORK}/data")
refused("--config naming a directory" "is a directory" ${H} --script - --config "${WORK}/adir")
refused("--script naming a directory" "is a directory" --headless --script "${WORK}/adir" --data-dir "${WORK}/data")
refused("--script naming a device" "not a regular file" --headless --script /dev/zero --data-dir "${WORK}/data")
refused("--data-dir naming a file" "is a file, not a directory" --headless --script - --data-dir "${WORK}/afile")
refused("--art-dir naming a file" "is a file, not a directory" ${H} --script - --art-dir "${WORK}/afile")
refused("--sound-dir naming a file" "is a file, not a directory" ${H} --script - --sound-dir "${WORK}/afile")
# Art without the game's root clip is refused, not shown as the demo stage.
file(WRITE "${WORK}/rootless/lamp.json" "{\"symbols\":{\"lamp\":{\"shapes\":[{\"rect\":[0,0,10,10],\"fill\":\"#fff\"}]}}}")
refused("art without \"Main\"" "no root symbol \"Main\"" ${H} --script - --art-dir "${WORK}/rootless")

# Without a display the game says so and suggests --headless: the window module was found
# and opened (every symbol it takes from the game resolved), only the display is missing.
if(DESKTOP)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY "${KELMOOR}" --data-dir "${WORK}/data"
                  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status TIMEOUT 60)
  if(status EQUAL 0 OR NOT err MATCHES "no display to open a window on")
    list(APPEND problems "no display: exit status '${status}', stderr: ${err}")
  endif()
endif()

# The driver's numbers: finite and within range, else an error line and exit status 2.
file(WRITE "${WORK}/waits.txt" "wait 1e18\nwait 1e19\nwait inf\nwait nan\nwait -1\nwait 86400001\ntapxy nan 3\ntapxy 1e300 3\nwait 10\ndump\n")
execute_process(COMMAND "${KELMOOR}" ${H} --script - INPUT_FILE "${WORK}/waits.txt"
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status TIMEOUT 60)
if(NOT status EQUAL 2)
  list(APPEND problems "bad waits: exit status '${status}', expected 2")
endif()
foreach(n 1 2 3 4 5 6 7 8)
  string(FIND "${out}" "\"line\":${n}}" at)
  if(at EQUAL -1)
    list(APPEND problems "bad waits: no error line for script line ${n}: ${out}")
  endif()
endforeach()
string(FIND "${out}" "\"t\":10," at)
if(at EQUAL -1)
  list(APPEND problems "bad waits: the clock moved on a refused wait: ${out}")
endif()

# A settings file that is not a JSON object, or nests without end, is set aside for the
# built-in settings; the game still runs.
string(REPEAT "[" 100000 deep)
file(WRITE "${WORK}/deep.json" "{\"walkthroughLinks\":${deep}")
execute_process(COMMAND "${KELMOOR}" ${H} --script - --config "${WORK}/deep.json" INPUT_FILE "${WORK}/dump.txt"
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status TIMEOUT 60)
if(NOT status EQUAL 0 OR NOT err MATCHES "using built-in settings")
  list(APPEND problems "deep settings file: status '${status}', stderr: ${err}")
endif()

if(problems)
  list(JOIN problems "\n  " text)
  message(FATAL_ERROR "bad input is not refused as it should be:\n  ${text}")
endif()
