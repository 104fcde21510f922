# Runs in CPack's staging folder before the .deb is made, so that the package
# follows Debian's layout while `cmake --install` stays plain: manual pages
# gzip-compressed, the licence as /usr/share/doc/<package>/copyright, and
# lintian's overrides, if any.
set(root "${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}")

file(GLOB_RECURSE pages "${root}/*.[1-9]")
list(FILTER pages INCLUDE REGEX "/man[1-9]/[^/]+\\.[1-9]$")
foreach(page IN LISTS pages)
  # -n leaves the name and time out of the archive, so a rebuild is identical.
  execute_process(COMMAND gzip -9n "${page}" COMMAND_ERROR_IS_FATAL ANY)
endforeach()

set(doc "${root}/share/doc/${CPACK_PACKAGE_NAME}")
file(MAKE_DIRECTORY "${doc}")
file(COPY_FILE "${CPACK_RESOURCE_FILE_LICENSE}" "${doc}/copyright")

if(CPACK_BRINDLE_LINTIAN_OVERRIDES)
  set(overrides "${root}/share/lintian/overrides/${CPACK_PACKAGE_NAME}")
  list(TRANSFORM CPACK_BRINDLE_LINTIAN_OVERRIDES PREPEND "${CPACK_PACKAGE_NAME}: ")
  list(JOIN CPACK_BRINDLE_LINTIAN_OVERRIDES "\n" lines)
  file(WRITE "${overrides}" "${lines}\n")
  file(CHMOD "${overrides}" PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
endif()
