# The program as a web page, built with emscripten (the `web` preset).
# The build-time tools run on this machine: they come from the native build in
# VELMO_HOST_BUILD_DIR, which is configured and brought up to date first.
include(ExternalProject)
set(VELMO_HOST_BUILD_DIR ${CMAKE_SOURCE_DIR}/build/default CACHE PATH "Native build that provides the build-time tools")
set(host_tools psf2cpp jhf2cpp hlp2dos make_web_icons)
set(host_files)
foreach(tool IN LISTS host_tools)
  add_executable(${tool} IMPORTED GLOBAL)
  set_target_properties(${tool} PROPERTIES IMPORTED_LOCATION ${VELMO_HOST_BUILD_DIR}/tools/${tool})
  list(APPEND host_files ${VELMO_HOST_BUILD_DIR}/tools/${tool})
endforeach()
# make_web_icons is a target of the top folder there.
set_target_properties(make_web_icons PROPERTIES IMPORTED_LOCATION ${VELMO_HOST_BUILD_DIR}/make_web_icons)
list(REMOVE_ITEM host_files ${VELMO_HOST_BUILD_DIR}/tools/make_web_icons)
list(APPEND host_files ${VELMO_HOST_BUILD_DIR}/make_web_icons)
# The native program too: the page's display test compares with its headless pictures.
# Under make the host build shares the jobs of this one.
set(host_targets ${host_tools} velmoraati)
if(CMAKE_GENERATOR MATCHES "Makefiles")
  set(host_build $(MAKE) ${host_targets})
else()
  set(host_build ${CMAKE_COMMAND} --build ${VELMO_HOST_BUILD_DIR} --target ${host_targets})
endif()
ExternalProject_Add(velmo_host
  SOURCE_DIR ${CMAKE_SOURCE_DIR}
  BINARY_DIR ${VELMO_HOST_BUILD_DIR}
  CONFIGURE_COMMAND ${CMAKE_COMMAND} -S ${CMAKE_SOURCE_DIR} --preset default
  BUILD_COMMAND ${host_build}
  INSTALL_COMMAND ""
  BUILD_ALWAYS ON
  BUILD_BYPRODUCTS ${host_files} ${VELMO_HOST_BUILD_DIR}/velmoraati)

# There is no libpng here: the page saves pictures with the canvas's own encoder.
set_source_files_properties(${CMAKE_SOURCE_DIR}/src/platform/png_writer.cpp PROPERTIES HEADER_FILE_ONLY ON)

set(VELMO_WEB_FLAGS -fexceptions)
add_compile_options(${VELMO_WEB_FLAGS})

enable_testing()

# The page has the web device only (the window is left out of every build's layers),
# and its own entry instead of the app layer.
set(VELMO_WEB_LEFT_OUT_DIRS devices/headless devices/terminal)

# Called after the layers are declared: the web device, the page, its test.
function(velmo_web_page)
  add_dependencies(velmo_fonts velmo_host)
  add_dependencies(help_file velmo_host)
  target_link_libraries(velmo_platform PUBLIC velmo_fonts)
  set_target_properties(velmo_app PROPERTIES EXCLUDE_FROM_ALL ON)

  set(page ${CMAKE_BINARY_DIR}/page)
  set(web ${CMAKE_SOURCE_DIR}/src/devices/web)
  set(page_js ${web}/page_layout.js ${web}/page_speech.js ${web}/web_page.js)
  set(page_files ${CMAKE_SOURCE_DIR}/web/index.html ${CMAKE_SOURCE_DIR}/web/manifest.webmanifest)
  add_executable(velmoraati_web src/app/web_entry.cxx)
  target_link_libraries(velmoraati_web PRIVATE velmo_shell velmo_devices)
  add_dependencies(velmoraati_web help_file)
  set_target_properties(velmoraati_web PROPERTIES OUTPUT_NAME velmoraati SUFFIX .js
    RUNTIME_OUTPUT_DIRECTORY ${page}
    LINK_DEPENDS "${page_js};${page_files};${CMAKE_SOURCE_DIR}/web/service_worker.js.in;${CMAKE_BINARY_DIR}/velmorat.hlp")
  set(pre_js ${page_js})
  list(TRANSFORM pre_js PREPEND "SHELL:--pre-js ")  # SHELL: keeps the repeated option
  target_link_options(velmoraati_web PRIVATE ${VELMO_WEB_FLAGS}
    -sASYNCIFY -sASYNCIFY_STACK_SIZE=65536 -sALLOW_MEMORY_GROWTH -sENVIRONMENT=web
    ${pre_js} --embed-file ${CMAKE_BINARY_DIR}/velmorat.hlp@/velmorat.hlp)
  # The page's other files, its icons drawn by the host build, and last the service
  # worker, whose version is a hash of all of them.
  add_dependencies(velmoraati_web velmo_host)
  add_custom_command(TARGET velmoraati_web POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${page_files} ${page}/
    COMMAND make_web_icons ${page}
    COMMAND ${CMAKE_COMMAND} -DPAGE=${page} -DTEMPLATE=${CMAKE_SOURCE_DIR}/web/service_worker.js.in
            -P ${CMAKE_SOURCE_DIR}/cmake/web_worker.cmake)

  add_test(NAME display.web_page COMMAND bash ${CMAKE_SOURCE_DIR}/tests/display/web/page_test.sh
    ${page} ${VELMO_HOST_BUILD_DIR}/velmoraati ${CMAKE_BINARY_DIR}/page_test)
  set_tests_properties(display.web_page PROPERTIES LABELS display SKIP_RETURN_CODE 77 TIMEOUT 300)
endfunction()
