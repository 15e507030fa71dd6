# The game's layers, one static library each, for the native build (src/CMakeLists.txt)
# and the browser build (cmake/web.cmake) alike: one source list for both.
#
#   frontends -> shell -> levels -> spots -> engine -> puzzles -> solver -> model -> platform
#   (the art loader stands on the platform; the shell reads the art through it)
#
# A layer sees only its own headers and those of the layers it links: each library's
# include folder holds a link to its own source folder and nothing else, so an include of
# a layer above it finds no such file and the build stops there. Every game layer (all but
# the platform) is also compiled with platform/forbidden_calls.h first, which makes calls
# to the operating system a compile error.
#
# Set before including: KH_SRC (the src folder), KH_LAYER_PCH (ON to precompile each game
# layer's first header; the browser build has no precompiled headers).

set(KH_LAYER_INCLUDE_ROOT "${CMAKE_BINARY_DIR}/layer-include")
set(KH_FORBIDDEN_CALLS "${KH_SRC}/platform/forbidden_calls.h" CACHE INTERNAL "the header that closes the OS calls")

# Compiles a target's sources with platform/forbidden_calls.h first (precompiled when PCH).
function(kh_forbid_os_calls target pch)
  if(pch)
    target_precompile_headers(${target} PRIVATE "${KH_FORBIDDEN_CALLS}")
  else()
    target_compile_options(${target} PRIVATE "SHELL:-include ${KH_FORBIDDEN_CALLS}")
  endif()
endfunction()

# kh_layer(NAME FOLDER [GAME] [RECURSE] LINKS lib...): library kh_NAME from src/FOLDER.
function(kh_layer name folder)
  cmake_parse_arguments(L "GAME;RECURSE" "" "LINKS" ${ARGN})
  if(L_RECURSE)
    file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${KH_SRC}/${folder}/*.cpp)
  else()
    file(GLOB srcs CONFIGURE_DEPENDS ${KH_SRC}/${folder}/*.cpp)
  endif()
  add_library(kh_${name} STATIC ${srcs})
  set(inc "${KH_LAYER_INCLUDE_ROOT}/${name}")
  string(REPLACE "/" ";" parts "${folder}")
  list(GET parts 0 top)
  if(NOT EXISTS "${inc}/${top}")
    file(MAKE_DIRECTORY "${inc}")
    if(top STREQUAL folder)
      file(CREATE_LINK "${KH_SRC}/${folder}" "${inc}/${top}" SYMBOLIC)
    else()
      # A layer inside a folder (frontends/headless): the folder with only that layer in it.
      file(MAKE_DIRECTORY "${inc}/${top}")
      list(GET parts 1 sub)
      file(CREATE_LINK "${KH_SRC}/${folder}" "${inc}/${top}/${sub}" SYMBOLIC)
    endif()
  endif()
  target_include_directories(kh_${name} PUBLIC "${inc}")
  target_link_libraries(kh_${name} PUBLIC ${L_LINKS})
  if(L_GAME)
    kh_forbid_os_calls(kh_${name} ${KH_LAYER_PCH})
  endif()
endfunction()

kh_layer(platform platform LINKS nlohmann_json::nlohmann_json)
if(KH_LAYER_PCH)
  target_precompile_headers(kh_platform PRIVATE <nlohmann/json.hpp> <functional> <map> <memory> <string> <vector>)
endif()
kh_layer(art art GAME LINKS kh_platform)
kh_layer(model model GAME LINKS kh_platform)
kh_layer(solver solver GAME LINKS kh_model)
kh_layer(puzzles puzzles GAME LINKS kh_solver)
kh_layer(engine engine GAME LINKS kh_puzzles)
# The spot kinds and the level scripts declare themselves from their own sources (a static
# object each registers, spots/kind_decl.h), which nothing else refers to: those two
# libraries are linked whole (KH_WHOLE, defined in the top CMakeLists.txt for every
# directory that links them), so that the linker keeps every declaration.
kh_layer(spots spots GAME LINKS kh_engine)
kh_layer(levels levels GAME RECURSE LINKS "$<LINK_LIBRARY:KH_WHOLE,kh_spots>")
kh_layer(shell shell GAME LINKS "$<LINK_LIBRARY:KH_WHOLE,kh_levels>" kh_art)

# The whole game, for the front ends, tools and tests.
add_library(kh_game INTERFACE)
target_link_libraries(kh_game INTERFACE kh_shell)

# What the drawing front ends share: the stage walk and text layout.
# Compiled once, for the static library (tests, benchmarks) and for the window module alike.
kh_layer(frontend_common frontends/common LINKS kh_game)
set_target_properties(kh_frontend_common PROPERTIES POSITION_INDEPENDENT_CODE ON)
