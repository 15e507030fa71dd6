# What the command line and the driver do with input that cannot be right: each case must
# end with a clear message and a non-zero exit status, never a crash, a hang or success.
#   cmake -DKELMOOR=<binary> -DWORK=<scratch dir> -DLEVEL4=<tests/levels/level4/level4.json> -P bad_input.cmake
if(NOT KELMOOR OR NOT WORK OR NOT LEVEL4)
  message(FATAL_ERROR "usage: cmake -DKELMOOR=<kelmoor binary> -DWORK=<scratch dir> -DLEVEL4=<level4.json> -P ${CMAKE_CURRENT_LIST_FILE}")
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

# --monkey takes a seed of 0 to 2^64-1, written as digits: no -1 wrapping round, nothing past it.
foreach(seed -1 99999999999999999999 18446744073709551616 1e3)
  refused("--monkey ${seed}" "expected a seed from 0 to 18446744073709551615" --monkey ${seed} --events 1)
endforeach()

# Level files past what a level can hold, or nested without end, are refused with the
# reason, both by the level check and when played.
file(READ "${LEVEL4}" level4)
string(REPLACE "\"flags\": 6," "\"flags\": 1000000000," billion "${level4}")
file(WRITE "${WORK}/billion_flags.json" "${billion}")
string(REPEAT "{\"name\": \"pebble\"}, " 30 pebbles)
string(REPLACE "\"items\": [" "\"items\": [${pebbles}" items32 "${level4}")
file(WRITE "${WORK}/items32.json" "${items32}")
string(REPEAT "[" 200000 opens)
string(REPEAT "]" 200000 closes)
string(REPLACE "\"items\": [" "\"items\": [${opens}${closes}," deeplevel "${level4}")
file(WRITE "${WORK}/deep_level.json" "${deeplevel}")
string(REPLACE "\"flags\": 6," "\"flags\": 6, \"flags\": 7," twice "${level4}")
file(WRITE "${WORK}/flags_twice.json" "${twice}")
# refusedSaying(<name> <expected text on stdout or stderr> <args...>): as refused(), for
# the level check, which prints its verdict on stdout.
function(refusedSaying name want)
  execute_process(COMMAND "${KELMOOR}" ${ARGN} INPUT_FILE "${WORK}/dump.txt" OUTPUT_VARIABLE out ERROR_VARIABLE err
                  RESULT_VARIABLE status TIMEOUT 60)
  string(FIND "${out}${err}" "${want}" at)
  if(status EQUAL 0 OR NOT status MATCHES "^[0-9]+$" OR at EQUAL -1 OR err MATCHES "Sanitizer")
    list(APPEND problems "${name}: exit status '${status}', does not say '${want}': ${out} ${err}")
  endif()
  set(problems "${problems}" PARENT_SCOPE)
endfunction()
set(flagsWant [["flags": expected 1 to 1024]])
set(itemsWant [["items": 32 items; a level holds at most 31]])
set(deepWant "lists and objects nest deeper than 32 levels")
set(twiceWant [["flags" appears twice in the top level]])
foreach(c billion_flags:flagsWant items32:itemsWant deep_level:deepWant flags_twice:twiceWant)
  string(REPLACE ":" ";" c "${c}")
  list(GET c 0 name)
  list(GET c 1 want)
  refusedSaying("--check-levels of ${name}" "${${want}}" --check-levels --level-file "${WORK}/${name}.json")
  # Played, the art builder reads the file first and may refuse it in its own words.
  if(name STREQUAL "deep_level")
    refusedSaying("playing ${name}" "${name}.json:" ${H} --script - --level-file "${WORK}/${name}.json")
  else()
    refusedSaying("playing ${name}" "${${want}}" ${H} --script - --level-file "${WORK}/${name}.json")
  endif()
endforeach()

# Art whose binary copy nests without end is refused with the reason.
file(MAKE_DIRECTORY "${WORK}/deep_art")
file(WRITE "${WORK}/deep_art/Main.json" "{}")
string(ASCII 161 103 map_symbols)  # a map of one entry, its key a text of 7 bytes
string(ASCII 129 array_of_one)
string(ASCII 246 null)
string(REPEAT "${array_of_one}" 200000 deep)
file(WRITE "${WORK}/deep_art/Main.cbor" "${map_symbols}symbols${deep}${null}")
refused("deeply nested CBOR art" "Main.cbor: lists and objects nest deeper than 64 levels" ${H} --script - --art-dir "${WORK}/deep_art")

# Bytes that are not UTF-8 on a script line: an error line echoing them, and the script runs on.
string(ASCII 255 254 bad)
string(ASCII 195 40 bad2)
file(WRITE "${WORK}/utf8.txt" "dump\n${bad} bad\ntap ${bad2}\nwait 10\ndump\n")
execute_process(COMMAND "${KELMOOR}" ${H} --script "${WORK}/utf8.txt" OUTPUT_VARIABLE out ERROR_VARIABLE err
                RESULT_VARIABLE status TIMEOUT 60)
string(FIND "${out}" "\"t\":10," at)
if(NOT status EQUAL 2 OR at EQUAL -1 OR NOT out MATCHES "\"line\":2}" OR NOT out MATCHES "\"line\":3}")
  list(APPEND problems "invalid UTF-8 script: status '${status}', output: ${out} ${err}")
endif()

# Two copies on one data directory: the second is refused at start (an error line, and
# status 75) while the first plays on and ends as it should.
file(MAKE_DIRECTORY "${WORK}/shared")
execute_process(COMMAND sh -c [=[
  game=$1 work=$2
  rm -f "$work/hold" && mkfifo "$work/hold" || exit 9
  "$game" --headless --script - --data-dir "$work/shared" --ads none < "$work/hold" > "$work/first.out" 2>/dev/null &
  first=$!
  exec 3> "$work/hold"
  echo dump >&3
  i=0
  while [ ! -s "$work/first.out" ] && [ $i -lt 600 ]; do sleep 0.1; i=$((i + 1)); done
  "$game" --headless --script - --data-dir "$work/shared" --ads none < "$work/dump.txt" > "$work/second.out" 2> "$work/second.err"
  echo $? > "$work/second.status"
  echo dump >&3
  exec 3>&-
  wait $first
  echo $? > "$work/first.status"
]=] sh "${KELMOOR}" "${WORK}" RESULT_VARIABLE shell TIMEOUT 120)
file(READ "${WORK}/second.status" second)
file(READ "${WORK}/second.out" secondOut)
file(READ "${WORK}/second.err" secondErr)
file(READ "${WORK}/first.status" first)
file(READ "${WORK}/first.out" firstOut)
string(STRIP "${second}" second)
string(STRIP "${first}" first)
if(NOT second EQUAL 75 OR NOT secondOut MATCHES "another copy of Kelmoor Hollows \\(process [0-9]+\\) is already running"
   OR NOT secondErr MATCHES "another copy")
  list(APPEND problems "a second copy on one data directory: status '${second}', output: ${secondOut} ${secondErr}")
endif()
string(REGEX MATCHALL "\"t\":" dumps "${firstOut}")
list(LENGTH dumps dumps)
if(NOT first EQUAL 0 OR NOT dumps EQUAL 2)
  list(APPEND problems "the first copy beside a refused second: status '${first}', ${dumps} dumps: ${firstOut}")
endif()

if(problems)
  list(JOIN problems "\n  " text)
  message(FATAL_ERROR "bad input is not refused as it should be:\n  ${text}")
endif()
