# The browser build, configured with emcmake (scripts/build-web.sh). Every object is
# compiled with WebAssembly exceptions: the modes cannot be mixed, and without them a
# throw aborts the game.
add_compile_options(-fwasm-exceptions -Wall -Wextra -Wno-unused-parameter)
add_link_options(-fwasm-exceptions)

# The system's nlohmann-json package adds -isystem /usr/include, which hides the
# WebAssembly C library's own headers; include a folder that holds only nlohmann instead.
set(KH_WEB_JSON_DIR "${CMAKE_BINARY_DIR}/json-include")
file(MAKE_DIRECTORY "${KH_WEB_JSON_DIR}")
if(NOT EXISTS "${KH_WEB_JSON_DIR}/nlohmann")
  file(CREATE_LINK /usr/include/nlohmann "${KH_WEB_JSON_DIR}/nlohmann" SYMBOLIC)
endif()
add_library(nlohmann_json INTERFACE)
target_include_directories(nlohmann_json SYSTEM INTERFACE "${KH_WEB_JSON_DIR}")
add_library(nlohmann_json::nlohmann_json ALIAS nlohmann_json)

set(SRC "${PROJECT_SOURCE_DIR}/src")
# The same layers as the native build, from the same list. The platform layer has no
# machine services of its own: the page supplies app services and the network watch.
set(KH_SRC "${SRC}")
set(KH_LAYER_PCH OFF)
include(${PROJECT_SOURCE_DIR}/cmake/layers.cmake)

file(GLOB KH_WEB_SRC CONFIGURE_DEPENDS ${SRC}/frontends/web/*.cpp)
add_executable(kelmoor_web ${KH_WEB_SRC})
target_include_directories(kelmoor_web PRIVATE ${SRC})
target_link_libraries(kelmoor_web PRIVATE kh_game kh_frontend_common)
set_target_properties(kelmoor_web PROPERTIES OUTPUT_NAME kelmoor SUFFIX ".js"
                                             RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/wasm)
target_link_options(kelmoor_web PRIVATE
  -sMODULARIZE=1 -sEXPORT_NAME=createKelmoor -sENVIRONMENT=web,worker
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=33554432
  -sEXPORTED_FUNCTIONS=_malloc,_free,_kh_start,_kh_start_level,_kh_frame,_kh_draw,_kh_resize,_kh_pointer,_kh_key,_kh_active,_kh_network_changed,_kh_dump,_kh_bounds,_kh_shown,_kh_prepare,_kh_log
  -sEXPORTED_RUNTIME_METHODS=FS,UTF8ToString,stringToUTF8,lengthBytesUTF8
  -sINCOMING_MODULE_JS_API=print,printErr,locateFile,onAbort,instantiateWasm,kh
  -sFILESYSTEM=1 -sFORCE_FILESYSTEM=1)

# The level editor's module (site/editor.html): the level loader, the check and the painter
# of the game, with the art builder's kits compiled in beside them (without the
# generator's own main), reading the game's level files from /levels in the page.
file(GLOB_RECURSE KH_EDITOR_ART_SRC CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/art/*.cpp)
list(FILTER KH_EDITOR_ART_SRC EXCLUDE REGEX "/art/builder/artgen_main\\.cpp$")
add_library(kh_editor_art OBJECT ${KH_EDITOR_ART_SRC} ${SRC}/frontends/web/editor/editor_art.cpp)
target_include_directories(kh_editor_art PRIVATE ${PROJECT_SOURCE_DIR}/art ${PROJECT_SOURCE_DIR}/art/builder)
# The kits read level files through the game's own reader (src/levels), which the module links whole.
target_link_libraries(kh_editor_art PRIVATE nlohmann_json::nlohmann_json "$<LINK_LIBRARY:KH_WHOLE,kh_levels>")
target_compile_options(kh_editor_art PRIVATE -Os)
add_executable(kelmoor_editor ${SRC}/frontends/web/editor/editor_main.cpp ${SRC}/frontends/web/canvas_painter.cpp)
target_include_directories(kelmoor_editor PRIVATE ${SRC})
target_link_libraries(kelmoor_editor PRIVATE kh_editor_art kh_game kh_frontend_common)
set_target_properties(kelmoor_editor PROPERTIES OUTPUT_NAME kelmoor-editor SUFFIX ".js"
                                                RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/wasm)
target_link_options(kelmoor_editor PRIVATE
  -sMODULARIZE=1 -sEXPORT_NAME=createKelmoorEditor -sENVIRONMENT=web,worker
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=33554432
  -sEXPORTED_FUNCTIONS=_malloc,_free,_ked_check,_ked_build,_ked_build_all,_ked_draw,_ked_bounds,_ked_catalogues
  -sEXPORTED_RUNTIME_METHODS=FS,UTF8ToString,stringToUTF8,lengthBytesUTF8
  -sINCOMING_MODULE_JS_API=print,printErr,locateFile,onAbort,instantiateWasm,kh
  -sFILESYSTEM=1 -sFORCE_FILESYSTEM=1)
