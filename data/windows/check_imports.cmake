# Run by `cmake --install` (and so by cpack) once the Windows game's folder
# LESTVOMAT_FOLDER is complete: strips its programs as shipped, and fails
# unless each imports only Windows' own DLLs and those shipped beside it.
# A program whose imports cannot be read fails too.
cmake_policy(VERSION 3.25)
set(_system kernel32.dll user32.dll gdi32.dll winmm.dll imm32.dll ole32.dll oleaut32.dll
  version.dll advapi32.dll setupapi.dll shell32.dll msvcrt.dll)
file(GLOB _programs "${LESTVOMAT_FOLDER}/*.exe" "${LESTVOMAT_FOLDER}/*.dll")
file(GLOB _shipped RELATIVE "${LESTVOMAT_FOLDER}" "${LESTVOMAT_FOLDER}/*.dll")
string(TOLOWER "${_shipped}" _shipped)
if(NOT _programs)
  message(FATAL_ERROR "no programs in ${LESTVOMAT_FOLDER}")
endif()
foreach(_program ${_programs})
  get_filename_component(_name ${_program} NAME)
  execute_process(COMMAND ${LESTVOMAT_STRIP} --strip-unneeded ${_program}
    RESULT_VARIABLE _status ERROR_VARIABLE _error)
  if(NOT _status EQUAL 0)
    message(FATAL_ERROR "${_name}: strip failed (${_status}): ${_error}")
  endif()
  execute_process(COMMAND ${LESTVOMAT_OBJDUMP} -p ${_program}
    RESULT_VARIABLE _status OUTPUT_VARIABLE _dump ERROR_VARIABLE _error)
  if(NOT _status EQUAL 0)
    message(FATAL_ERROR "${_name}: objdump failed (${_status}): ${_error}")
  endif()
  string(REGEX MATCHALL "DLL Name: [^\r\n]+" _imports "${_dump}")
  if(NOT _imports)  # every Windows program imports at least kernel32.dll
    message(FATAL_ERROR "${_name}: objdump named no imported DLL")
  endif()
  foreach(_import ${_imports})
    string(REGEX REPLACE "^DLL Name: " "" _dll "${_import}")
    string(STRIP "${_dll}" _dll)
    string(TOLOWER "${_dll}" _dll)
    if(NOT _dll IN_LIST _system AND NOT _dll IN_LIST _shipped)
      message(FATAL_ERROR "${_name} imports ${_dll}, which is neither Windows' own nor shipped")
    endif()
  endforeach()
endforeach()
