# brindle.exe's resources, the installer and the portable zip.
#
# Both programs land at the top of the build folder (build/windows/brindle.exe,
# build/windows/brindle-calc.exe), where the tests and scripts/wine-run find
# them.

find_package(Python3 REQUIRED COMPONENTS Interpreter)

# The maker and the copyright line are those of the LICENSE.
file(STRINGS ${PROJECT_SOURCE_DIR}/LICENSE BRINDLE_COPYRIGHT REGEX "^Copyright " LIMIT_COUNT 1)
string(REGEX REPLACE "^Copyright \\(c\\) [0-9, -]+ " "" BRINDLE_PUBLISHER "${BRINDLE_COPYRIGHT}")
if(BRINDLE_PUBLISHER STREQUAL "" OR BRINDLE_PUBLISHER STREQUAL BRINDLE_COPYRIGHT)
  message(FATAL_ERROR "LICENSE has no line 'Copyright (c) YEAR NAME'")
endif()

set(windows_res ${PROJECT_SOURCE_DIR}/res/windows)
set(windows_generated ${CMAKE_BINARY_DIR}/generated/res/windows)
configure_file(${windows_res}/version.h.in ${windows_generated}/version.h @ONLY)
configure_file(${windows_res}/brindle.manifest.in ${windows_generated}/brindle.manifest @ONLY)
configure_file(${windows_res}/brindle-calc.manifest.in ${windows_generated}/brindle-calc.manifest
               @ONLY)

# The icon, made from the PNGs that scripts/render-icons draws: Explorer and
# the title bar take 16 to 48 px, high DPI screens and large views 256 px.
# scripts/make-ico needs nothing but Python; its output depends on the PNGs
# alone, where ImageMagick's ICO writer varies with its version and options.
set(ico_sizes 16 24 32 48 256)
set(ico_pngs "")
foreach(size IN LISTS ico_sizes)
  list(APPEND ico_pngs ${PROJECT_SOURCE_DIR}/res/icons/${size}x${size}/${BRINDLE_APP_ID}.png)
endforeach()
set(brindle_ico ${windows_generated}/brindle.ico)
add_custom_command(OUTPUT ${brindle_ico}
  COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/scripts/make-ico ${brindle_ico} ${ico_pngs}
  DEPENDS ${PROJECT_SOURCE_DIR}/scripts/make-ico ${ico_pngs}
  COMMENT "Making brindle.ico"
  VERBATIM)
add_custom_target(brindle_windows_icon DEPENDS ${brindle_ico})

# windres finds the icon and the manifests, like the headers, on the include
# path: res/windows/... under the generated folder.
function(brindle_add_windows_resources target rc)
  target_sources(${target} PRIVATE ${windows_res}/${rc})
  set_source_files_properties(${windows_res}/${rc} TARGET_DIRECTORY ${target}
    PROPERTIES OBJECT_DEPENDS "${brindle_ico};${windows_generated}/version.h")
  add_dependencies(${target} brindle_windows_icon)
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
endfunction()

enable_language(RC)
set(window_target "")
if(TARGET brindle)
  brindle_add_windows_resources(brindle brindle.rc)
  set(window_target brindle)
endif()
brindle_add_windows_resources(brindle-calc brindle-calc.rc)
