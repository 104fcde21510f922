# Puts the web face together in SITE (see web/CMakeLists.txt) and writes the
# service worker with the list of every file and a version made from their
# contents.

file(REMOVE_RECURSE ${SITE})
file(MAKE_DIRECTORY ${SITE}/fonts ${SITE}/icons)

file(COPY ${PAGE_FILES} DESTINATION ${SITE})
file(COPY ${PROGRAM}.js ${PROGRAM}.wasm DESTINATION ${SITE})
file(COPY ${FONT} DESTINATION ${SITE}/fonts)
file(COPY_FILE ${FONT_LICENCE} ${SITE}/fonts/LICENSE-LiberationSans.txt)

# The favicon and the About box's icon (32, and 64 for two device pixels to
# the pixel), the larger ones and the drawing for the home screen.
foreach(size 32 64 128)
  file(COPY ${ICONS}/${size}x${size}/${APP_ID}.png DESTINATION ${SITE}/icons/${size}x${size})
endforeach()
file(COPY ${ICONS}/${APP_ID}.svg DESTINATION ${SITE}/icons)

# The window's start state, drawn by the program, into index.html.
execute_process(COMMAND ${NODE} ${PRERENDER} ${SITE} RESULT_VARIABLE prerendered)
if(NOT prerendered EQUAL 0)
  message(FATAL_ERROR "web/prerender.mjs could not draw the start state into ${SITE}/index.html")
endif()

file(GLOB_RECURSE files RELATIVE ${SITE} ${SITE}/*)
list(SORT files)
set(listed "'./'")
set(digests "")
foreach(f IN LISTS files)
  string(APPEND listed ", '${f}'")
  file(SHA256 ${SITE}/${f} digest)
  string(APPEND digests "${f} ${digest}\n")
endforeach()
string(SHA256 version "${digests}")
string(SUBSTRING ${version} 0 16 SITE_VERSION)
set(SITE_FILES ${listed})
configure_file(${SERVICE_WORKER} ${SITE}/sw.js @ONLY)
