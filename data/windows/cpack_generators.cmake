# What differs between the Windows packages, read by cpack for each one.
if(CPACK_GENERATOR STREQUAL "ZIP")
  # The zip unpacks to a folder Lestvomat\ holding the game.
  set(CPACK_PACKAGE_FILE_NAME "Lestvomat-${CPACK_PACKAGE_VERSION}-win64")
  set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
  set(CPACK_PACKAGING_INSTALL_PREFIX /Lestvomat)
elseif(CPACK_GENERATOR STREQUAL "NSIS")
  set(CPACK_PACKAGE_FILE_NAME "Lestvomat-${CPACK_PACKAGE_VERSION}-setup")
endif()
