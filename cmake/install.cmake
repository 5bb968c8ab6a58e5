# Installation (cmake --install) and the Debian package (cpack -G DEB).
include(GNUInstallDirs)

set(VELMO_PACKAGE_MAINTAINER "VELMORAATI ja MURSELOKANTIV developers <velmoraati@example.org>"
    CACHE STRING "Maintainer field of the Debian package")
set(packaging ${CMAKE_SOURCE_DIR}/packaging)
set(staged ${CMAKE_BINARY_DIR}/staged)
file(MAKE_DIRECTORY ${staged})

# The icons, drawn by the program's own graphics code (the sizes of kIconSizes).
add_executable(make_icons ${CMAKE_SOURCE_DIR}/tools/make_icons.cpp)
target_compile_options(make_icons PRIVATE ${VELMO_WARNINGS})
target_link_libraries(make_icons PRIVATE velmo_platform PNG::PNG)
set(icon_files)
foreach(size 16 22 24 32 48 64 128 256)
  list(APPEND icon_files ${staged}/hicolor/${size}x${size}/apps/velmoraati.png)
endforeach()
add_custom_command(
  OUTPUT ${icon_files}
  COMMAND make_icons ${staged}/hicolor
  DEPENDS make_icons
  COMMENT "Drawing the icons")

# The files that carry the version.
set(VERSION ${PROJECT_VERSION})
configure_file(${packaging}/changelog.in ${staged}/changelog @ONLY)
set(metainfo ee.velmoraati.velmoraati.metainfo.xml)
configure_file(${packaging}/${metainfo}.in ${staged}/${metainfo} @ONLY)

# Debian keeps manual pages and changelogs compressed, without timestamps.
function(velmo_gzip source output)
  add_custom_command(
    OUTPUT ${output}
    COMMAND gzip -9n -c ${source} > ${output}
    DEPENDS ${source}
    COMMENT "Compressing ${source}")
endfunction()
velmo_gzip(${packaging}/velmoraati.1 ${staged}/velmoraati.1.gz)
velmo_gzip(${staged}/changelog ${staged}/changelog.gz)

add_custom_target(install_files ALL DEPENDS ${icon_files} ${staged}/velmoraati.1.gz ${staged}/changelog.gz)

install(TARGETS velmoraati RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(TARGET velmoraati-window)
  # Not directly in lib/velmoraati: a library there would have the package call ldconfig.
  install(TARGETS velmoraati-window LIBRARY DESTINATION lib/velmoraati/devices)
endif()
install(FILES ${CMAKE_BINARY_DIR}/velmorat.hlp DESTINATION ${CMAKE_INSTALL_DATADIR}/velmoraati)
install(FILES ${staged}/velmoraati.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${packaging}/velmoraati.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${staged}/${metainfo} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY ${staged}/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
install(FILES ${packaging}/copyright ${staged}/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})

# The package.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME velmoraati)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "VELMORAATI ja MURSELOKANTIV developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "planetarium and sky almanac with an Estonian interface")
file(READ ${packaging}/description.txt CPACK_PACKAGE_DESCRIPTION)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${VELMO_PACKAGE_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
include(CPack)
