# The headless driver end to end, through the real binary:
#   printf 'dump\nbogus\n' | kelmoor --headless --script - --data-dir <fresh dir>
# must print a JSON state line, then an error line for line 2, and exit with status 2.
# Run as: cmake -DKELMOOR=<binary> -DWORK=<scratch dir> -P driver_smoke.cmake
if(NOT KELMOOR OR NOT WORK)
  message(FATAL_ERROR "usage: cmake -DKELMOOR=<kelmoor binary> -DWORK=<scratch dir> -P ${CMAKE_CURRENT_LIST_FILE}")
endif()

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/data")
file(WRITE "${WORK}/script.txt" "dump\nbogus\n")
execute_process(
  COMMAND "${KELMOOR}" --headless --script - --data-dir "${WORK}/data"
  INPUT_FILE "${WORK}/script.txt"
  OUTPUT_VARIABLE out
  ERROR_VARIABLE err
  RESULT_VARIABLE status)

set(problems "")

# Splits off the first line of `text` into `line`, leaving the rest in `text`.
macro(next_line text line)
  string(FIND "${${text}}" "\n" nl)
  if(nl EQUAL -1)
    set(${line} "${${text}}")
    set(${text} "")
  else()
    string(SUBSTRING "${${text}}" 0 ${nl} ${line})
    math(EXPR nl "${nl} + 1")
    string(SUBSTRING "${${text}}" ${nl} -1 ${text})
  endif()
endmacro()

set(rest "${out}")
next_line(rest state)
next_line(rest error)

# 1. The state line: JSON with the clock, the screen and the input switch.
foreach(key t screen input quit log sounds urls)
  string(JSON value ERROR_VARIABLE jerr GET "${state}" ${key})
  if(jerr)
    list(APPEND problems "line 1 is not a state line with \"${key}\" (${jerr}): ${state}")
    break()
  endif()
endforeach()

# 2. The error line names the failing command's line.
string(JSON message ERROR_VARIABLE jerr GET "${error}" error)
if(jerr)
  list(APPEND problems "line 2 is not an error line (${jerr}): ${error}")
else()
  string(JSON where ERROR_VARIABLE jerr GET "${error}" line)
  if(NOT where EQUAL 2)
    list(APPEND problems "the error line names script line '${where}', not 2: ${error}")
  endif()
endif()
if(NOT rest STREQUAL "")
  list(APPEND problems "more output than a state line and an error line: ${rest}")
endif()

# 3. A command that could not run makes the exit status 2.
if(NOT status STREQUAL "2")
  list(APPEND problems "exit status is '${status}', not 2")
endif()

if(problems)
  list(JOIN problems "\n  " text)
  message(FATAL_ERROR "headless driver:\n  ${text}\nstdout:\n${out}\nstderr:\n${err}")
endif()
message(STATUS "headless driver: state line, error line for line 2, exit status 2")
