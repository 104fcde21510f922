# The Debian package: `cpack -G DEB` in the build folder (`make package`).
# It holds what `cmake --install` installs, under /usr.

set(CPACK_PACKAGE_NAME brindle)
set(CPACK_PACKAGE_VENDOR "The Brindle developers")
set(CPACK_PACKAGE_CONTACT "The Brindle developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
  "estimate how many hours of video a multi-channel recorder keeps on a disk")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
# Directories in the package are 0755 whatever the umask of whoever builds it.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# Debian wants an address with the name; this one reaches nobody until the
# project has a real one.
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The Brindle developers <developers@brindle.invalid>")
# CPack puts the summary first and formats the rest as the extended description.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION [=[Brindle answers one question for people who install video recorders: how many
hours of video will this recorder keep on this disk? Pick the recorder model,
describe each camera channel (whether it records, its resolution, frame rate
and picture quality, audio) and a disk size, and Brindle shows the hours.

Five recorder models are built in, with all their rules and data-rate tables.
The package holds the window, brindle, and the command-line front end,
brindle-calc, which gives the same estimates in scripts.]=])

# dpkg-shlibdeps finds the libraries' packages (libqt6widgets6, libc6, ...).
# The fonts are not linked, so it cannot see them: the window's dialog font
# and the Korean texts of its dialogs need them to render.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
if(BRINDLE_BUILD_GUI)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, fonts-nanum")
endif()
# brindle-calc --clip loads the container library when it is first asked to
# read a clip (clip/library.h), so that no other run waits for it; nothing
# else needs it.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libmediainfo0v5")

# brindle-calc as a static PIE is a position-independent ELF file that names
# no library, which lintian takes for a shared library missing its own.
if(BRINDLE_CALC_STATIC_PIE)
  set(CPACK_BRINDLE_LINTIAN_OVERRIDES
    "shared-library-lacks-prerequisites [usr/${CMAKE_INSTALL_BINDIR}/brindle-calc]")
endif()

set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/deb-staging.cmake)

set(CPACK_GENERATOR DEB)
include(CPack)
