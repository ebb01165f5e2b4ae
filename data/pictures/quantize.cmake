# Cuts the PNG named PNG to a palette in place with PNGQUANT, dithered where
# DITHER is on (soft gradients shown at one pixel a unit band without it).
# Where the palette would look worse than the quality floor or make the
# file larger, pngquant leaves it as it is (exit codes 98 and 99), which is
# no error.
if(DITHER)
  set(options --quality=80-100)
else()
  set(options --quality=65-95 --nofs)
endif()
execute_process(
  COMMAND ${PNGQUANT} ${options} --speed=1 --strip --skip-if-larger --force
          --output ${PNG} -- ${PNG}
  RESULT_VARIABLE result)
if(NOT result EQUAL 0 AND NOT result EQUAL 98 AND NOT result EQUAL 99)
  message(FATAL_ERROR "pngquant failed on ${PNG}: ${result}")
endif()
