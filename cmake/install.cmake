# Installation (cmake --install; debian/rules installs the same files into its packages).
include(GNUInstallDirs)

set(packaging ${CMAKE_SOURCE_DIR}/packaging)
set(staged ${CMAKE_BINARY_DIR}/staged)
file(MAKE_DIRECTORY ${staged})
# Where a home page publishes the pictures of docs/, for the AppStream screenshots. Empty
# (no home page yet): the metadata names no screenshots, rather than an address nobody
# of the project answers for.
set(VELMO_SCREENSHOTS_URL "" CACHE STRING
    "https:// address of the folder that publishes docs/*.png (the AppStream screenshots)")

# The icons, drawn by the program's own graphics code (the sizes of kIconSizes).
add_executable(make_icons ${CMAKE_SOURCE_DIR}/tools/make_icons.cpp)
target_compile_options(make_icons PRIVATE ${VELMO_WARNINGS})
target_link_libraries(make_icons PRIVATE velmo_platform PNG::PNG)
set(icon_files)
foreach(size 16 22 24 32 48 64 128 256 512)
  list(APPEND icon_files ${staged}/hicolor/${size}x${size}/apps/velmoraati.png)
endforeach()
add_custom_command(
  OUTPUT ${icon_files}
  COMMAND make_icons ${staged}/hicolor
  DEPENDS make_icons
  COMMENT "Drawing the icons")

# The shell completions, from the parser's own option table.
add_executable(make_completion ${CMAKE_SOURCE_DIR}/tools/make_completion.cpp)
target_compile_options(make_completion PRIVATE ${VELMO_WARNINGS})
target_link_libraries(make_completion PRIVATE velmo_app)
add_custom_command(
  OUTPUT ${staged}/velmoraati.bash ${staged}/_velmoraati
  COMMAND make_completion bash ${staged}/velmoraati.bash
  COMMAND make_completion zsh ${staged}/_velmoraati
  DEPENDS make_completion
  COMMENT "Writing the shell completions")

# The release of the AppStream file: the version and date of the Debian changelog's
# latest entry.
file(STRINGS ${CMAKE_SOURCE_DIR}/debian/changelog changelog_trailer REGEX "^ -- " LIMIT_COUNT 1)
string(REGEX MATCH "[A-Z][a-z][a-z], +([0-9]+) ([A-Z][a-z][a-z]) ([0-9]+)" _ "${changelog_trailer}")
set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
list(FIND months "${CMAKE_MATCH_2}" month)
math(EXPR month "${month} + 1" OUTPUT_FORMAT DECIMAL)
string(LENGTH "${CMAKE_MATCH_1}" day_digits)
set(day ${CMAKE_MATCH_1})
if(day_digits EQUAL 1)
  set(day 0${day})
endif()
if(month LESS 10)
  set(month 0${month})
endif()
set(VERSION ${PROJECT_VERSION})
set(RELEASE_DATE ${CMAKE_MATCH_3}-${month}-${day})
set(SCREENSHOTS "")
if(VELMO_SCREENSHOTS_URL)
  if(NOT VELMO_SCREENSHOTS_URL MATCHES "^https://[^ <>&\"']+[^/]$")
    message(FATAL_ERROR "VELMO_SCREENSHOTS_URL must be an https:// address without a trailing /")
  endif()
  set(SCREENSHOT_URL ${VELMO_SCREENSHOTS_URL})
  configure_file(${packaging}/screenshots.xml.in ${CMAKE_BINARY_DIR}/screenshots.xml @ONLY)
  file(READ ${CMAKE_BINARY_DIR}/screenshots.xml SCREENSHOTS)
endif()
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
velmo_gzip(${CMAKE_SOURCE_DIR}/debian/changelog ${staged}/changelog.gz)

add_custom_target(install_files ALL
  DEPENDS ${icon_files} ${staged}/velmoraati.1.gz ${staged}/changelog.gz ${staged}/velmoraati.bash ${staged}/_velmoraati)

install(TARGETS velmoraati RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(TARGET velmoraati-window)
  # Not directly in lib/velmoraati: a library there would have the package call ldconfig.
  install(TARGETS velmoraati-window LIBRARY DESTINATION lib/velmoraati/devices)
endif()
install(FILES ${CMAKE_BINARY_DIR}/velmorat.hlp DESTINATION ${CMAKE_INSTALL_DATADIR}/velmoraati)
install(FILES ${staged}/velmoraati.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${packaging}/ee.velmoraati.velmoraati.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${staged}/${metainfo} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY ${staged}/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
install(FILES ${staged}/velmoraati.bash RENAME velmoraati DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions)
install(FILES ${staged}/_velmoraati DESTINATION ${CMAKE_INSTALL_DATADIR}/zsh/vendor-completions)
# The README with the pictures it shows, and the scripting guide.
install(FILES ${CMAKE_SOURCE_DIR}/README.md ${CMAKE_SOURCE_DIR}/docs/scripting.md DESTINATION ${CMAKE_INSTALL_DOCDIR})
file(GLOB doc_pictures CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/docs/*.png)
install(FILES ${doc_pictures} DESTINATION ${CMAKE_INSTALL_DOCDIR}/docs)
install(FILES ${CMAKE_SOURCE_DIR}/debian/copyright ${staged}/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})
