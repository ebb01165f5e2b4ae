# cmake/check_layers.cmake on a small tree of every layer: the tree as it
# is passes; each break below, written into a copy, fails the check with a
# line that names the file, the line and the rule.
#   cmake -DCHECKER=<check_layers.cmake> -DTREE=<tree> -DWORK=<scratch folder> -P check_layers_test.cmake
cmake_minimum_required(VERSION 3.25)

function(check tree stamp result output)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${tree}/src -DOUTSIDE=pictures=${tree}/pictures
      -DSTAMP=${stamp} -P ${CHECKER}
    RESULT_VARIABLE _result OUTPUT_VARIABLE _out ERROR_VARIABLE _out)
  set(${result} "${_result}" PARENT_SCOPE)
  set(${output} "${_out}" PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(COPY ${TREE}/ DESTINATION ${WORK}/tree)

check(${WORK}/tree ${WORK}/good.stamp _result _out)
if(NOT _result EQUAL 0 OR NOT EXISTS ${WORK}/good.stamp)
  message(FATAL_ERROR "the good tree failed the check (${_result}):\n${_out}")
endif()

# file | the line written as its first | what the check must say of it
set(_breaks
  [[game/text/bad.cpp|#include "../../window/form1.h"|src/game/text/bad.cpp:1: "../../window/form1.h" is src/window/form1.h of the window layer, which the game layer may not include]]
  [[game/text/angle.cpp|#include <window/form1.h>|src/game/text/angle.cpp:1: <window/form1.h> is src/window/form1.h of the window layer, which the game layer may not include]]
  [[platform/sdl/bad.cpp|#include "window/form1.h"|src/platform/sdl/bad.cpp:1: "window/form1.h" is src/window/form1.h of the window layer, which the sdl layer may not include]]
  [[platform/keys.h|#include "sdl/sdl_platform.h"|src/platform/keys.h:1: "sdl/sdl_platform.h" is src/platform/sdl/sdl_platform.h of the sdl layer, which the platform layer may not include]]
  [[window/bad.cpp|#include "platform/sdl/sdl_platform.h"|src/window/bad.cpp:1: "platform/sdl/sdl_platform.h" is src/platform/sdl/sdl_platform.h of the sdl layer, which the window layer may not include]]
  [[window/sdl.cpp|#include <SDL.h>|src/window/sdl.cpp:1: <SDL.h>: the window layer sees no SDL]]
  [[window/pictures.cpp|#include "embedded_pictures.h"|src/window/pictures.cpp:1: "embedded_pictures.h" is pictures/embedded_pictures.h of the pictures layer, which the window layer may not include]]
  [[window/typo.cpp|#include "platform/nothere.h"|src/window/typo.cpp:1: "platform/nothere.h" names no file beside it nor under src/]]
  [[game/outside.cpp|#include "../../pictures/embedded_pictures.h"|src/game/outside.cpp:1: "../../pictures/embedded_pictures.h" is pictures/embedded_pictures.h of the pictures layer, which the game layer may not include]]
  [[tools/stray.cpp|#include <string>|src/tools/stray.cpp: belongs to no layer]])

# Each break alone, then all of them at once: every one is reported.
set(_all ${WORK}/all)
file(COPY ${TREE}/ DESTINATION ${_all})
set(_count 0)
foreach(_break IN LISTS _breaks)
  string(REPLACE "|" ";" _parts "${_break}")
  list(GET _parts 0 _file)
  list(GET _parts 1 _include)
  list(GET _parts 2 _expected)
  math(EXPR _count "${_count} + 1")
  set(_one ${WORK}/one${_count})
  file(COPY ${TREE}/ DESTINATION ${_one})
  foreach(_tree ${_one} ${_all})
    file(WRITE ${_tree}/src/${_file} "${_include}\n")
  endforeach()
  check(${_one} ${_one}.stamp _result _out)
  string(FIND "${_out}" "${_expected}" _at)
  if(_result EQUAL 0 OR _at LESS 0 OR EXISTS ${_one}.stamp)
    message(FATAL_ERROR "${_file} with ${_include}: expected the check to fail with\n  ${_expected}\n"
                        "it gave ${_result}:\n${_out}")
  endif()
  if(NOT _out MATCHES "The layer rule is broken at 1 place")
    message(FATAL_ERROR "${_file}: one break, yet more reported:\n${_out}")
  endif()
endforeach()

check(${_all} ${_all}.stamp _result _out)
foreach(_break IN LISTS _breaks)
  string(REPLACE "|" ";" _parts "${_break}")
  list(GET _parts 2 _expected)
  string(FIND "${_out}" "${_expected}" _at)
  if(_result EQUAL 0 OR _at LESS 0)
    message(FATAL_ERROR "all breaks at once: missing\n  ${_expected}\nin:\n${_out}")
  endif()
endforeach()
message(STATUS "${_count} breaks, each stopped the check; the good tree passed")
