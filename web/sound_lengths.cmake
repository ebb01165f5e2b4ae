# cmake -DOUT=file.js -DFORMAT=webm -DWAVS="a.wav;b.wav" -P sound_lengths.cmake
# Writes each sound's length in seconds, read from its WAV, for sound.js: a
# browser decodes a WebM file's Vorbis to whole blocks, up to some 40 ms
# longer than the sound, which a loop would play as a gap. The WAVs are the
# synthesizer's, with the canonical 44-byte header.
function(le_number hex offset bytes out)
  set(value 0)
  math(EXPR last "${offset} + ${bytes} - 1")
  foreach(i RANGE ${last} ${offset} -1)
    math(EXPR at "${i} * 2")
    string(SUBSTRING "${hex}" ${at} 2 byte)
    math(EXPR value "${value} * 256 + 0x${byte}")
  endforeach()
  set(${out} ${value} PARENT_SCOPE)
endfunction()

set(lines "")
foreach(wav ${WAVS})
  file(READ ${wav} hex LIMIT 44 HEX)
  string(SUBSTRING "${hex}" 0 8 riff)
  string(SUBSTRING "${hex}" 24 8 fmt)
  string(SUBSTRING "${hex}" 72 8 data)
  if(NOT riff STREQUAL "52494646" OR NOT fmt STREQUAL "666d7420" OR NOT data STREQUAL "64617461")
    message(FATAL_ERROR "${wav}: not a WAV with the canonical header")
  endif()
  le_number("${hex}" 22 2 channels)
  le_number("${hex}" 24 4 rate)
  le_number("${hex}" 34 2 bits)
  le_number("${hex}" 40 4 size)
  math(EXPR frames "${size} / (${channels} * ${bits} / 8)")
  # Seconds to the microsecond, down, as CMake has integers only.
  math(EXPR micros "${frames} * 1000000 / ${rate}")
  math(EXPR whole "${micros} / 1000000")
  math(EXPR part "${micros} % 1000000 + 1000000")
  string(SUBSTRING ${part} 1 6 part)
  get_filename_component(name ${wav} NAME_WE)
  string(APPEND lines "  '${name}.${FORMAT}': ${whole}.${part},\n")
endforeach()
file(WRITE ${OUT} "// Written by web/sound_lengths.cmake: each sound's length in seconds.\n"
                  "Module['lestvomatSoundSeconds'] = {\n${lines}};\n")
