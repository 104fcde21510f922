# The container library for the Windows build: the version Debian 12 ships
# for Linux (MediaInfoLib 23.04, and its ZenLib 0.4.41), cross-built static
# from Debian's own source packages with the project's mingw-w64 toolchain,
# so that brindle-calc.exe reads clips exactly as brindle-calc does.
#
# scripts/debian-source fetches the sources as any user into the build
# folder; the libraries are built and installed under it once, and a later
# build finds them done (ExternalProject's steps). brindle::mediainfo links
# them in.
include(ExternalProject)

set(BRINDLE_ZENLIB_VERSION 0.4.41)
set(BRINDLE_ZENLIB_DEBIAN 0.4.41-2)
set(BRINDLE_MEDIAINFO_VERSION 23.04)
set(BRINDLE_MEDIAINFO_DEBIAN 23.04+dfsg-1)

set(mediainfo_root ${CMAKE_BINARY_DIR}/mediainfo)
set(mediainfo_sources ${mediainfo_root}/debian-source)
set(mediainfo_prefix ${mediainfo_root}/install)
set(BRINDLE_ZENLIB_SOURCE ${mediainfo_sources}/libzen-${BRINDLE_ZENLIB_VERSION})
set(BRINDLE_MEDIAINFO_SOURCE ${mediainfo_sources}/libmediainfo-${BRINDLE_MEDIAINFO_VERSION}+dfsg)
set(mediainfo_cmake_args
  -DCMAKE_TOOLCHAIN_FILE=${PROJECT_SOURCE_DIR}/cmake/mingw-w64-x86_64.cmake
  -DCMAKE_BUILD_TYPE=Release
  # Optimised for size: the library's parsers are most of brindle-calc.exe
  # (7 MB stripped at -Os, 10.7 MB at the -O3 of a plain release build).
  "-DCMAKE_CXX_FLAGS_RELEASE=-Os -DNDEBUG"
  "-DCMAKE_C_FLAGS_RELEASE=-Os -DNDEBUG"
  -DBUILD_SHARED_LIBS=OFF
  -DCMAKE_INSTALL_PREFIX=${mediainfo_prefix}
  -DCMAKE_INSTALL_LIBDIR=lib)

ExternalProject_Add(zenlib
  PREFIX ${mediainfo_root}/zenlib
  # Both packages at once: one update of the package lists.
  DOWNLOAD_COMMAND ${PROJECT_SOURCE_DIR}/scripts/debian-source ${mediainfo_sources}
                   libzen=${BRINDLE_ZENLIB_DEBIAN} libmediainfo=${BRINDLE_MEDIAINFO_DEBIAN}
  SOURCE_DIR ${BRINDLE_ZENLIB_SOURCE}
  SOURCE_SUBDIR Project/CMake
  CMAKE_ARGS ${mediainfo_cmake_args}
  BUILD_BYPRODUCTS ${mediainfo_prefix}/lib/libzen.a)

ExternalProject_Add(mediainfolib
  PREFIX ${mediainfo_root}/mediainfolib
  DEPENDS zenlib
  DOWNLOAD_COMMAND ""
  SOURCE_DIR ${BRINDLE_MEDIAINFO_SOURCE}
  SOURCE_SUBDIR Project/CMake
  # ZenLib from the folder above; zlib is Debian's libz-mingw-w64-dev; curl,
  # which only a URL would need, is left out, and XML is read by the copy of
  # tinyxml2 in the source.
  CMAKE_ARGS ${mediainfo_cmake_args}
             -DZenLib_DIR=${mediainfo_prefix}/lib/cmake/zenlib
             -DBUILD_ZENLIB=OFF -DBUILD_ZLIB=OFF
             -DCMAKE_DISABLE_FIND_PACKAGE_CURL=ON
  BUILD_BYPRODUCTS ${mediainfo_prefix}/lib/libmediainfo.a)

file(MAKE_DIRECTORY ${mediainfo_prefix}/include)
add_library(brindle::mediainfo STATIC IMPORTED GLOBAL)
set_target_properties(brindle::mediainfo PROPERTIES
  IMPORTED_LOCATION ${mediainfo_prefix}/lib/libmediainfo.a
  INTERFACE_INCLUDE_DIRECTORIES ${mediainfo_prefix}/include
  INTERFACE_LINK_LIBRARIES "${mediainfo_prefix}/lib/libzen.a;z")
add_dependencies(brindle::mediainfo mediainfolib)
