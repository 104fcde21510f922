# Puts the web face together in SITE (see web/CMakeLists.txt), serves the page's
# own scripts without their comments, names every file but the page and the
# worker by its content, writes the service worker with the list of every file
# and a version made from their contents, and packs each text file and the
# program with gzip beside itself.

file(REMOVE_RECURSE ${SITE})
file(MAKE_DIRECTORY ${SITE}/fonts ${SITE}/icons)

file(COPY ${PAGE_FILES} DESTINATION ${SITE})
file(COPY ${PROGRAM}.js ${PROGRAM}.wasm DESTINATION ${SITE})
# Its licence is in its first lines.
file(COPY ${QRCODE} DESTINATION ${SITE})
# A clip's container library (web/clip.js), without the line that names its
# source map, which the site does not serve.
if(DEFINED MEDIAINFO_JS)
  file(READ ${MEDIAINFO_JS} mediainfo_module)
  string(REGEX REPLACE "\n//# sourceMappingURL=[^\n]*\n?$" "\n" mediainfo_module "${mediainfo_module}")
  file(WRITE ${SITE}/mediainfo.js "${mediainfo_module}")
  file(COPY_FILE ${MEDIAINFO_WASM} ${SITE}/MediaInfoModule.wasm)
  file(COPY_FILE ${MEDIAINFO_LICENCE} ${SITE}/LICENSE-mediainfo.js.txt)
endif()
file(COPY ${FONT_SHOWN} ${FONT_REST} DESTINATION ${SITE}/fonts)
# Which characters each of the two comes for (web/font-cut.mjs).
include(${FONT_RANGES})
configure_file(${SITE}/brindle.css ${SITE}/brindle.css @ONLY)
file(COPY_FILE ${FONT_LICENCE} ${SITE}/fonts/LICENSE-LiberationSans.txt)

# The favicon and the About box's icon (32, and 64 for two device pixels to
# the pixel), the larger ones and the drawing for the home screen.
foreach(size 32 64 128)
  file(COPY ${ICONS}/${size}x${size}/${APP_ID}.png DESTINATION ${SITE}/icons/${size}x${size})
endforeach()
file(COPY ${ICONS}/${APP_ID}.svg DESTINATION ${SITE}/icons)

# The page's own scripts without their comments, and index.html preloading
# the modules its entry imports (web/modules.mjs): the start state is drawn by
# the page as it is served.
set(scripts index.html)
foreach(f IN LISTS PAGE_FILES)
  get_filename_component(name ${f} NAME)
  if(name MATCHES "\\.js$")
    list(APPEND scripts ${name})
  endif()
endforeach()
execute_process(COMMAND ${NODE} ${MODULES} ${ACORN} ${SITE} ${scripts} RESULT_VARIABLE prepared)
if(NOT prepared EQUAL 0)
  message(FATAL_ERROR "web/modules.mjs could not prepare the page's scripts in ${SITE}")
endif()

# The window's start state, drawn by the program, into index.html.
execute_process(COMMAND ${NODE} ${PRERENDER} ${SITE} RESULT_VARIABLE prerendered)
if(NOT prerendered EQUAL 0)
  message(FATAL_ERROR "web/prerender.mjs could not draw the start state into ${SITE}/index.html")
endif()

# From here on every file but index.html and sw.js carries the first 8 hex
# digits of its content's SHA-256 in its name (brindle.3f9c2e1a.css), and every
# reference to it names it so: a host may keep these files for a year, since
# a new build's are new files (web/fingerprint.mjs).
execute_process(COMMAND ${NODE} ${FINGERPRINT} ${SITE} RESULT_VARIABLE fingerprinted)
if(NOT fingerprinted EQUAL 0)
  message(FATAL_ERROR "web/fingerprint.mjs could not name the files of ${SITE} by their content")
endif()

file(GLOB_RECURSE files RELATIVE ${SITE} ${SITE}/*)
list(SORT files)
# The worker keeps every file as it installs, but those a clip brings (its
# reader and the container library), which it keeps once the page has asked
# for them: they are no part of a first visit.
set(listed "'./'")
set(later "")
set(digests "")
foreach(f IN LISTS files)
  if(f MATCHES "^(clip|mediainfo|MediaInfoModule)\\.[0-9a-f]+\\.(js|wasm)$")
    string(APPEND later "${later_separator}'${f}'")
    set(later_separator ", ")
  else()
    string(APPEND listed ", '${f}'")
  endif()
  file(SHA256 ${SITE}/${f} digest)
  string(APPEND digests "${f} ${digest}\n")
endforeach()
string(SHA256 version "${digests}")
string(SUBSTRING ${version} 0 16 SITE_VERSION)
set(SITE_FILES ${listed})
set(SITE_FILES_LATER ${later})
configure_file(${SERVICE_WORKER} ${SITE}/sw.js @ONLY)
execute_process(COMMAND ${NODE} ${MODULES} ${ACORN} ${SITE} sw.js RESULT_VARIABLE prepared)
if(NOT prepared EQUAL 0)
  message(FATAL_ERROR "web/modules.mjs could not prepare ${SITE}/sw.js")
endif()
# The worker names no file without its hash either.
execute_process(COMMAND ${NODE} ${FINGERPRINT} --check ${SITE} RESULT_VARIABLE checked)
if(NOT checked EQUAL 0)
  message(FATAL_ERROR "${SITE} names a file without its hash, or leaves one unnamed (see above)")
endif()

# NAME.gz beside each text file and the program, for a server that sends it as
# it is with Content-Encoding: gzip (scripts/serve-web does) instead of packing
# it on every request. -n leaves the name and time out, so the same site packs
# to the same bytes. The worker's list above keeps the unpacked names only: the
# browser asks for those and unpacks what comes.
file(GLOB_RECURSE packed RELATIVE ${SITE}
  ${SITE}/*.html ${SITE}/*.css ${SITE}/*.js ${SITE}/*.webmanifest ${SITE}/*.svg ${SITE}/*.txt
  ${SITE}/*.wasm)
foreach(f IN LISTS packed)
  execute_process(COMMAND ${GZIP} -9 -n -k -f ${SITE}/${f} COMMAND_ERROR_IS_FATAL ANY)
endforeach()
