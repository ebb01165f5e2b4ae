# The game's data in the form the builds that ship their own files carry it
# (Windows, the browser): fonts cut to the characters the game can draw,
# sounds as Vorbis, in an OGG file on Windows and in a WebM file in the
# browser, the one container every browser's Web Audio decodes it from
# (Safari on iPhones none other). The desktop keeps the system's fonts and
# the WAVs.
if(WIN32)
  set(LESTVOMAT_SOUND_FORMAT ogg)
elseif(EMSCRIPTEN)
  set(LESTVOMAT_SOUND_FORMAT webm)
else()
  set(LESTVOMAT_SOUND_FORMAT wav)
endif()

# The fonts those builds carry in a fonts/ folder beside the game
# (fonts_bundled.cpp looks them up there), from Debian's fonts-dejavu-core:
# each family, its regular face and its bold face.
set(LESTVOMAT_DEJAVU_DIR /usr/share/fonts/truetype/dejavu CACHE PATH
  "Folder of the DejaVu fonts (Debian's fonts-dejavu-core)")
set(LESTVOMAT_SHIPPED_FONTS
  "DejaVu Sans Mono|DejaVuSansMono.ttf|DejaVuSansMono-Bold.ttf"
  "DejaVu Sans|DejaVuSans.ttf|DejaVuSans-Bold.ttf")
set(LESTVOMAT_SHIPPED_FONT_FILES)
foreach(_family ${LESTVOMAT_SHIPPED_FONTS})
  string(REPLACE "|" ";" _family "${_family}")
  list(SUBLIST _family 1 2 _files)
  list(APPEND LESTVOMAT_SHIPPED_FONT_FILES ${_files})
endforeach()

# lestvomat_subset_font(FROM TO): TO is FROM with only Windows-1250's
# characters (tools/fonts/subset.py says why no more are needed).
function(lestvomat_subset_font from to)
  find_program(LESTVOMAT_PYFTSUBSET pyftsubset)
  if(NOT LESTVOMAT_PYFTSUBSET)
    message(FATAL_ERROR "pyftsubset is missing: install the Debian package fonttools")
  endif()
  # The script runs under the Python that runs Debian's fonttools (the one
  # pyftsubset names), not whichever python3 comes first in PATH.
  file(STRINGS ${LESTVOMAT_PYFTSUBSET} _shebang LIMIT_COUNT 1)
  string(REGEX REPLACE "^#! *([^ ]+).*" "\\1" _python "${_shebang}")
  set(_script ${PROJECT_SOURCE_DIR}/tools/fonts/subset.py)
  get_filename_component(_name ${from} NAME)
  add_custom_command(OUTPUT ${to}
    COMMAND ${_python} ${_script} ${from} ${to}
    DEPENDS ${from} ${_script}
    COMMENT "Cutting the font ${_name} to Windows-1250"
    VERBATIM)
endfunction()

# lestvomat_compress_sound(WAV FILE): FILE's extension, .ogg or .webm, is its
# container. Quality -1 (about 45 kbit/s): the synthesized sounds keep their
# loudness, length and highs at a third of quality 2's size;
# bench/sounds.py compares them with the WAVs. Every sound has instruments
# panned apart, so all stay stereo. A WebM file is the OGG's Vorbis stream
# moved into the other container as it is (mkvmerge), not encoded again.
function(lestvomat_compress_sound wav out)
  find_program(LESTVOMAT_OGGENC oggenc)
  if(NOT LESTVOMAT_OGGENC)
    message(FATAL_ERROR "oggenc is missing: install the Debian package vorbis-tools")
  endif()
  get_filename_component(_name ${wav} NAME_WE)
  get_filename_component(_container ${out} LAST_EXT)
  if(_container STREQUAL ".ogg")
    add_custom_command(OUTPUT ${out}
      COMMAND ${LESTVOMAT_OGGENC} --quiet -q -1 -o ${out} ${wav}
      DEPENDS ${wav}
      COMMENT "Compressing the sound ${_name}"
      VERBATIM)
  elseif(_container STREQUAL ".webm")
    find_program(LESTVOMAT_MKVMERGE mkvmerge)
    if(NOT LESTVOMAT_MKVMERGE)
      message(FATAL_ERROR "mkvmerge is missing: install the Debian package mkvtoolnix")
    endif()
    set(_ogg ${CMAKE_CURRENT_BINARY_DIR}/sounds/${_name}.ogg)
    add_custom_command(OUTPUT ${out}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/sounds
      COMMAND ${LESTVOMAT_OGGENC} --quiet -q -1 -o ${_ogg} ${wav}
      COMMAND ${LESTVOMAT_MKVMERGE} --quiet --webm --no-cues --disable-track-statistics-tags --no-date
              -o ${out} ${_ogg}
      DEPENDS ${wav}
      COMMENT "Compressing the sound ${_name}"
      VERBATIM)
  else()
    message(FATAL_ERROR "lestvomat_compress_sound: no container for ${out}")
  endif()
endfunction()
