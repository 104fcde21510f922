# brindle.exe's resources, the installer and the portable zip.
#
# Both programs land at the top of the build folder (build/windows/brindle.exe,
# build/windows/brindle-calc.exe), where the tests and scripts/wine-run find
# them. The build then makes, beside them,
#   brindle-VERSION-setup.exe     the installer (NSIS)
#   brindle-VERSION-windows.zip   the same files to unpack anywhere
# from one folder of stripped copies, package/brindle-VERSION/. Until the
# window's target exists both hold brindle-calc.exe alone.

find_package(Python3 REQUIRED COMPONENTS Interpreter)
find_program(BRINDLE_MAKENSIS makensis REQUIRED)
find_program(BRINDLE_ZIP zip REQUIRED)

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
# path: res/windows/... under the generated folder. The build sees a change
# of its #includes by itself, not one of the files they name.
function(brindle_add_windows_resources target rc)
  get_filename_component(name ${rc} NAME_WE)
  target_sources(${target} PRIVATE ${windows_res}/${rc})
  set_source_files_properties(${windows_res}/${rc} TARGET_DIRECTORY ${target}
    PROPERTIES OBJECT_DEPENDS "${brindle_ico};${windows_generated}/${name}.manifest")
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

# The folder both packages are made from: the programs without their symbols,
# the LICENSE and the README with Windows line ends, for Notepad, and the
# manual.
set(package_name brindle-${PROJECT_VERSION})
set(stage ${CMAKE_BINARY_DIR}/package/${package_name})
# LICENSE.txt is the LICENSE, then the notices of the container library
# (MediaInfoLib, with what it holds of others, and ZenLib) as Debian's source
# packages give them, which brindle-calc.exe carries.
set(license_parts ${PROJECT_SOURCE_DIR}/LICENSE
  "brindle-calc.exe includes MediaInfoLib ${BRINDLE_MEDIAINFO_VERSION}, built from Debian's source package ${BRINDLE_MEDIAINFO_DEBIAN}, whose copyright file follows:|${BRINDLE_MEDIAINFO_SOURCE}/debian/copyright"
  "and ZenLib ${BRINDLE_ZENLIB_VERSION}, built from Debian's source package ${BRINDLE_ZENLIB_DEBIAN}:|${BRINDLE_ZENLIB_SOURCE}/debian/copyright")
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/package/LICENSE.txt
  COMMAND ${CMAKE_COMMAND} -DOUT=${CMAKE_BINARY_DIR}/package/LICENSE.txt
          "-DPARTS=${license_parts}" -P ${PROJECT_SOURCE_DIR}/cmake/join-notices.cmake
  DEPENDS ${PROJECT_SOURCE_DIR}/LICENSE ${PROJECT_SOURCE_DIR}/cmake/join-notices.cmake mediainfolib
  VERBATIM)
configure_file(${windows_res}/README.txt.in ${CMAKE_BINARY_DIR}/package/README.txt
               @ONLY NEWLINE_STYLE CRLF)

# The manual: how to use the window and brindle-calc, with brindle-calc's
# reference as its manual page reads.
set(manual ${CMAKE_BINARY_DIR}/package/manual.html)
add_custom_command(OUTPUT ${manual}
  COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/scripts/make-manual
          ${windows_res}/manual.html.in ${manual} ${PROJECT_VERSION}
          ${PROJECT_SOURCE_DIR}/docs/man/brindle-calc.1
  DEPENDS ${PROJECT_SOURCE_DIR}/scripts/make-manual ${windows_res}/manual.html.in
          ${PROJECT_SOURCE_DIR}/docs/man/brindle-calc.1
  COMMENT "Making manual.html"
  VERBATIM)

# The wizard's pictures, drawn from the icon.
set(wizard_welcome ${windows_generated}/wizard-welcome.bmp)
set(wizard_header ${windows_generated}/wizard-header.bmp)
set(wizard_pngs ${PROJECT_SOURCE_DIR}/res/icons/128x128/${BRINDLE_APP_ID}.png
                ${PROJECT_SOURCE_DIR}/res/icons/48x48/${BRINDLE_APP_ID}.png)
add_custom_command(OUTPUT ${wizard_welcome} ${wizard_header}
  COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/scripts/make-wizard-bitmaps
          ${wizard_welcome} ${wizard_header} ${wizard_pngs}
  DEPENDS ${PROJECT_SOURCE_DIR}/scripts/make-wizard-bitmaps ${PROJECT_SOURCE_DIR}/scripts/make-ico
          ${wizard_pngs}
  COMMENT "Drawing the installer's pictures"
  VERBATIM)

set(stage_files ${stage}/brindle-calc.exe ${stage}/LICENSE.txt ${stage}/README.txt
                ${stage}/manual.html)
set(stage_commands
  COMMAND ${CMAKE_STRIP} -o ${stage}/brindle-calc.exe $<TARGET_FILE:brindle-calc>)
set(nsis_window "")
if(window_target)
  list(APPEND stage_files ${stage}/brindle.exe)
  list(APPEND stage_commands
    COMMAND ${CMAKE_STRIP} -o ${stage}/brindle.exe $<TARGET_FILE:brindle>)
  set(nsis_window -DWINDOW)
endif()
add_custom_command(OUTPUT ${stage_files}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${stage}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${stage}
  ${stage_commands}
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_BINARY_DIR}/package/LICENSE.txt
          ${CMAKE_BINARY_DIR}/package/README.txt ${manual} ${stage}
  DEPENDS brindle-calc ${window_target} ${CMAKE_BINARY_DIR}/package/LICENSE.txt
          ${CMAKE_BINARY_DIR}/package/README.txt ${manual}
  COMMENT "Gathering the files of ${package_name}"
  VERBATIM)
add_custom_target(windows-stage ALL DEPENDS ${stage_files})

# Written beside its name and then renamed: a test that runs the installer
# while it is being made gets the whole previous one, never half of this one
# (which fails its own integrity check and exits with 2).
set(installer ${CMAKE_BINARY_DIR}/brindle-${PROJECT_VERSION}-setup.exe)
add_custom_command(OUTPUT ${installer}
  COMMAND ${BRINDLE_MAKENSIS} -V2 -INPUTCHARSET UTF8 -WX
          -DVERSION=${PROJECT_VERSION} -DVERSION4=${PROJECT_VERSION}.0
          -DPUBLISHER=${BRINDLE_PUBLISHER} -DCOPYRIGHT=${BRINDLE_COPYRIGHT}
          -DSTAGE=${stage} -DICON=${brindle_ico} -DOUTFILE=${installer}.part
          -DWELCOME=${wizard_welcome} -DHEADER=${wizard_header} ${nsis_window}
          ${windows_res}/brindle.nsi
  COMMAND ${CMAKE_COMMAND} -E rename ${installer}.part ${installer}
  DEPENDS ${windows_res}/brindle.nsi ${stage_files} ${brindle_ico} ${wizard_welcome}
          ${wizard_header}
  COMMENT "Making brindle-${PROJECT_VERSION}-setup.exe"
  VERBATIM)
add_custom_target(windows-installer ALL DEPENDS ${installer})
add_dependencies(windows-installer windows-stage brindle_windows_icon)

set(zip ${CMAKE_BINARY_DIR}/brindle-${PROJECT_VERSION}-windows.zip)
add_custom_command(OUTPUT ${zip}
  COMMAND ${CMAKE_COMMAND} -E rm -f ${zip}
  COMMAND ${BRINDLE_ZIP} -q -X -r ${zip} ${package_name}
  WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/package
  DEPENDS ${stage_files}
  COMMENT "Making brindle-${PROJECT_VERSION}-windows.zip"
  VERBATIM)
add_custom_target(windows-zip ALL DEPENDS ${zip})
add_dependencies(windows-zip windows-stage)
