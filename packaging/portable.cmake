# The portable build (cmake -DTOKALIKE_PORTABLE=ON, made by `make
# package`): programs that run on any x86_64 Linux with a recent enough C
# library, whatever C++ runtime and archive libraries it has or lacks.
# The C++ runtime is linked statically into every program, and
# tokalike-batch links libarchive and the libraries its zip, tar, gzip,
# xz and bzip2 readers call statically too, so that the programs need the
# C library, libm and the loader alone.  The Debian package is made from
# the ordinary build, which links all of them dynamically, as Debian asks.
#
# Sets TOKALIKE_ARCHIVE_LIBS, what tokalike-batch links for archives.

if(NOT TOKALIKE_PORTABLE)
  find_package(LibArchive REQUIRED)
  set(TOKALIKE_ARCHIVE_LIBS LibArchive::LibArchive)
  return()
endif()

add_link_options(-static-libstdc++ -static-libgcc)
# The floor of the C library the tarball needs: glibc 2.35, where the
# static unwinder's _dl_find_object appeared (packaging/glibc_floor.cpp
# keeps the runtime from asking for 2.36).
add_library(tokalike_glibc_floor OBJECT ${CMAKE_CURRENT_SOURCE_DIR}/packaging/glibc_floor.cpp)
link_libraries(tokalike_glibc_floor)
# libarchive first, then what its readers call: nettle for encrypted zip
# members, then the decompressors (zip's deflate, xz, zstd and bzip2
# methods, and the gzip, xz and bzip2 filters).  The ACL and XML libraries
# of libarchive's static link line serve its disk writer and its xar
# reader, which tokalike-batch never calls.
set(static_archive_libraries "")
foreach(library archive nettle lzma zstd bz2 z)
  find_library(TOKALIKE_STATIC_${library} NAMES lib${library}.a)
  if(NOT TOKALIKE_STATIC_${library})
    message(FATAL_ERROR "the portable build links lib${library}.a, which is missing "
            "(Debian: libarchive-dev, nettle-dev, liblzma-dev, libzstd-dev, libbz2-dev, zlib1g-dev)")
  endif()
  list(APPEND static_archive_libraries ${TOKALIKE_STATIC_${library}})
endforeach()
# The headers still come from libarchive's development package.
find_path(TOKALIKE_ARCHIVE_INCLUDE archive.h REQUIRED)
add_library(tokalike_static_archive INTERFACE)
target_include_directories(tokalike_static_archive INTERFACE ${TOKALIKE_ARCHIVE_INCLUDE})
target_link_libraries(tokalike_static_archive INTERFACE ${static_archive_libraries})
set(TOKALIKE_ARCHIVE_LIBS tokalike_static_archive)
