# The layer rule, checked on every build (cmake -P, see src/CMakeLists.txt):
# each include in src/ is resolved to the file it names, beside the including
# file first, then under src/, as the compiler would find it, so no spelling
# ("../../window/form1.h", <window/form1.h>) slips past. The layers, from the
# bottom up:
#   game      game/           the pure logic
#   platform  platform/*.h    the contract between the window and the platform
#   window    window/         Form1                  } side by side: neither
#   sdl       platform/sdl/   the real platform      } sees the other
#   main      main.cpp        joins the window and the platform
# and a folder of another library's headers may be named a layer of its own
# (the embedded pictures, which only the platform uses).
#
#   cmake -DSOURCE_DIR=<src> [-DOUTSIDE=<layer>=<folder>] [-DGENERATED_DIR=<build>/src]
#         [-DSTAMP=<file>] -P check_layers.cmake
#
# GENERATED_DIR is the build's mirror of src/: a file the build makes
# there (shipped_fonts.inc) is found beside the mirror of its includer and
# belongs to the layer of the same folder under src/.
#
# Every breach is listed, then the script fails; on success it touches STAMP.
cmake_minimum_required(VERSION 3.25)

if(NOT IS_DIRECTORY "${SOURCE_DIR}")
  message(FATAL_ERROR "check_layers: SOURCE_DIR must name the source folder")
endif()
cmake_path(ABSOLUTE_PATH SOURCE_DIR NORMALIZE)
cmake_path(GET SOURCE_DIR PARENT_PATH _shown_from)

# What each layer may include, besides itself.
set(_below_game "")
set(_below_platform game)
set(_below_window platform game)
set(_below_sdl platform game pictures)
set(_below_main platform game window sdl pictures)
set(_why_game "the game's logic knows no window, no platform and no SDL: move the code, or pass in a value")
set(_why_platform "the contract is what the window and the platform share: it knows neither of them")
set(_why_window "the window reaches the world only through the contract (platform/platform.h, platform/window_events.h)")
set(_why_sdl "the platform drives the window only through the contract (platform/window_events.h); main joins them")
set(_why_main "main may include every layer")
# Libraries' headers in angle brackets: SDL only where the platform is made.
set(_sdl_allowed sdl main)

set(_outside_layer "")
set(_outside_dir "")
if(DEFINED OUTSIDE)
  string(FIND "${OUTSIDE}" "=" _eq)
  string(SUBSTRING "${OUTSIDE}" 0 ${_eq} _outside_layer)
  math(EXPR _eq "${_eq} + 1")
  string(SUBSTRING "${OUTSIDE}" ${_eq} -1 _outside_dir)
  cmake_path(ABSOLUTE_PATH _outside_dir NORMALIZE)
endif()

# The layer of an absolute, normalized path; empty when it has none.
function(_layer_of path out)
  set(_layer "")
  if(GENERATED_DIR)
    cmake_path(IS_PREFIX GENERATED_DIR "${path}" NORMALIZE _generated)
    if(_generated)
      cmake_path(RELATIVE_PATH path BASE_DIRECTORY "${GENERATED_DIR}" OUTPUT_VARIABLE _rel)
      set(path "${SOURCE_DIR}/${_rel}")
    endif()
  endif()
  cmake_path(IS_PREFIX SOURCE_DIR "${path}" NORMALIZE _in_src)
  if(_in_src)
    cmake_path(RELATIVE_PATH path BASE_DIRECTORY "${SOURCE_DIR}" OUTPUT_VARIABLE _rel)
    if(_rel STREQUAL "main.cpp")
      set(_layer main)
    elseif(_rel MATCHES "^game/")
      set(_layer game)
    elseif(_rel MATCHES "^window/")
      set(_layer window)
    elseif(_rel MATCHES "^platform/sdl/")
      set(_layer sdl)
    elseif(_rel MATCHES "^platform/[^/]+$")
      set(_layer platform)
    endif()
  elseif(_outside_dir)
    cmake_path(IS_PREFIX _outside_dir "${path}" NORMALIZE _in_outside)
    if(_in_outside)
      set(_layer ${_outside_layer})
    endif()
  endif()
  set(${out} "${_layer}" PARENT_SCOPE)
endfunction()

function(_shown path out)
  cmake_path(RELATIVE_PATH path BASE_DIRECTORY "${_shown_from}" OUTPUT_VARIABLE _rel)
  set(${out} "${_rel}" PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE _files LIST_DIRECTORIES false
  "${SOURCE_DIR}/*.h" "${SOURCE_DIR}/*.hpp" "${SOURCE_DIR}/*.c" "${SOURCE_DIR}/*.cpp"
  "${SOURCE_DIR}/*.inc")
list(SORT _files)
set(_errors "")
set(_count 0)
foreach(_file IN LISTS _files)
  _shown("${_file}" _file_shown)
  _layer_of("${_file}" _layer)
  if(_layer STREQUAL "")
    string(APPEND _errors "${_file_shown}: belongs to no layer (game/, platform/, platform/sdl/, window/, main.cpp)\n")
    continue()
  endif()
  cmake_path(GET _file PARENT_PATH _dir)
  # One list item a line: what CMake's lists would take for separators or
  # brackets is masked first, so the line numbers stay true.
  file(READ "${_file}" _text)
  string(REPLACE "\\" "<bs>" _text "${_text}")
  string(REPLACE ";" "<sc>" _text "${_text}")
  string(REPLACE "[" "<lb>" _text "${_text}")
  string(REPLACE "]" "<rb>" _text "${_text}")
  string(REPLACE "\n" ";" _text "${_text}")
  set(_line 0)
  foreach(_source_line IN LISTS _text)
    math(EXPR _line "${_line} + 1")
    if(NOT _source_line MATCHES "^[ \t]*#[ \t]*include")
      continue()
    endif()
    math(EXPR _count "${_count} + 1")
    set(_where "${_file_shown}:${_line}")
    if(NOT _source_line MATCHES "^[ \t]*#[ \t]*include[ \t]*([<\"])([^>\"]+)[>\"]")
      string(APPEND _errors "${_where}: an include this check cannot read; name the file in quotes\n")
      continue()
    endif()
    if(CMAKE_MATCH_1 STREQUAL "\"")
      set(_candidates "${_dir}/${CMAKE_MATCH_2}")
      if(GENERATED_DIR)
        cmake_path(RELATIVE_PATH _dir BASE_DIRECTORY "${SOURCE_DIR}" OUTPUT_VARIABLE _dir_rel)
        list(APPEND _candidates "${GENERATED_DIR}/${_dir_rel}/${CMAKE_MATCH_2}")
      endif()
      set(_spelled "\"${CMAKE_MATCH_2}\"")
    else()
      set(_candidates "")
      set(_spelled "<${CMAKE_MATCH_2}>")
    endif()
    set(_name "${CMAKE_MATCH_2}")
    list(APPEND _candidates "${SOURCE_DIR}/${_name}")
    if(_outside_dir)
      list(APPEND _candidates "${_outside_dir}/${_name}")
    endif()
    set(_target "")
    foreach(_candidate IN LISTS _candidates)
      cmake_path(NORMAL_PATH _candidate)
      if(EXISTS "${_candidate}" AND NOT IS_DIRECTORY "${_candidate}")
        set(_target "${_candidate}")
        break()
      endif()
    endforeach()
    if(_target STREQUAL "")
      if(CMAKE_MATCH_1 STREQUAL "\"")
        string(APPEND _errors "${_where}: ${_spelled} names no file beside it nor under src/\n")
      elseif(_name MATCHES "^SDL" AND NOT _layer IN_LIST _sdl_allowed)
        string(APPEND _errors "${_where}: ${_spelled}: the ${_layer} layer sees no SDL; ${_why_${_layer}}\n")
      endif()
      continue()
    endif()
    _layer_of("${_target}" _target_layer)
    _shown("${_target}" _target_shown)
    if(_target_layer STREQUAL "")
      string(APPEND _errors "${_where}: ${_spelled} is ${_target_shown}, outside every layer\n")
    elseif(NOT _target_layer STREQUAL _layer AND NOT _target_layer IN_LIST _below_${_layer})
      string(APPEND _errors "${_where}: ${_spelled} is ${_target_shown} of the ${_target_layer} layer, "
                            "which the ${_layer} layer may not include; ${_why_${_layer}}\n")
    endif()
  endforeach()
endforeach()

if(_errors)
  string(REPLACE "<lb>" "[" _errors "${_errors}")
  string(REPLACE "<rb>" "]" _errors "${_errors}")
  string(REPLACE "<sc>" ";" _errors "${_errors}")
  string(REPLACE "<bs>" "\\" _errors "${_errors}")
  # One line a breach, as a compiler writes its errors, then the verdict.
  string(REGEX MATCHALL "\n" _breaches "${_errors}")
  list(LENGTH _breaches _breaches)
  message(NOTICE "${_errors}")
  message(FATAL_ERROR "The layer rule is broken at ${_breaches} place(s) above.")
endif()
if(_count EQUAL 0)
  message(FATAL_ERROR "check_layers: no include found under ${SOURCE_DIR}")
endif()
if(DEFINED STAMP)
  file(TOUCH "${STAMP}")
endif()
