# What is installed besides the programs, and the Debian package made of
# it all (make package).  Included by the top-level CMakeLists.txt after
# every program is defined: it relies on TOKALIKE_PROGRAMS naming the
# language programs, whose manual pages are links to the shared page.
#
# Installed under the prefix:
#   share/man/man1/tokalike.1.gz, tokalike-batch.1.gz   gzip -9n of man/
#   share/man/man1/<program>.1.gz                       symlink to tokalike.1.gz
#   share/doc/tokalike/copyright                        packaging/copyright
#   share/doc/tokalike/changelog.gz                     packaging/changelog
#   share/lintian/overrides/tokalike                    packaging/lintian-overrides
#   lib/tokalike/<program>-spans                        what tokalike-batch runs for its HTML view
# Debian compresses manual pages and changelogs without a name or a time
# stamp in the gzip header (-n), so that the same sources give the same
# package.

# Who answers for the package and where it lives; a distributor sets them
# (cmake -B build -DTOKALIKE_MAINTAINER="..." -DTOKALIKE_HOMEPAGE=...).  The project has no public
# address, so the default maintainer is a placeholder and without a
# homepage the field is left out rather than pointing at nothing.
set(TOKALIKE_MAINTAINER "tokalike developers <tokalike@tokalike.invalid>"
    CACHE STRING "the Maintainer of the Debian package and of its changelog entries")
set(TOKALIKE_HOMEPAGE "" CACHE STRING "the Homepage of the Debian package (none when empty)")

set(packaging_dir ${CMAKE_CURRENT_SOURCE_DIR}/packaging)
set(packaged_dir ${CMAKE_CURRENT_BINARY_DIR}/packaging)
file(MAKE_DIRECTORY ${packaged_dir}/man)

# The release notes are Debian's changelog; their newest entry must be the
# version being built, or the package would claim another release.
file(STRINGS ${packaging_dir}/changelog newest_entry LIMIT_COUNT 1)
if(NOT newest_entry MATCHES "^tokalike \\(${PROJECT_VERSION}\\) ")
  message(FATAL_ERROR "packaging/changelog starts with '${newest_entry}'; "
          "its newest entry must be for version ${PROJECT_VERSION}")
endif()
configure_file(${packaging_dir}/changelog ${packaged_dir}/changelog @ONLY)

function(add_gzipped source output)
  add_custom_command(OUTPUT ${output}
    COMMAND sh -c "gzip -9n < \"$0\" > \"$1\"" ${source} ${output}
    DEPENDS ${source} VERBATIM)
endfunction()
add_gzipped(${CMAKE_CURRENT_SOURCE_DIR}/man/tokalike.1 ${packaged_dir}/man/tokalike.1.gz)
add_gzipped(${CMAKE_CURRENT_SOURCE_DIR}/man/tokalike-batch.1 ${packaged_dir}/man/tokalike-batch.1.gz)
add_gzipped(${packaged_dir}/changelog ${packaged_dir}/changelog.gz)
add_custom_target(packaged_files ALL DEPENDS
  ${packaged_dir}/man/tokalike.1.gz ${packaged_dir}/man/tokalike-batch.1.gz
  ${packaged_dir}/changelog.gz)

set(man_pages ${packaged_dir}/man/tokalike.1.gz ${packaged_dir}/man/tokalike-batch.1.gz)
foreach(program ${TOKALIKE_PROGRAMS})
  # Relative, so that it holds wherever the pages are installed.
  file(CREATE_LINK tokalike.1.gz ${packaged_dir}/man/${program}.1.gz SYMBOLIC)
  list(APPEND man_pages ${packaged_dir}/man/${program}.1.gz)
endforeach()
install(FILES ${man_pages} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
if(TOKALIKE_PORTABLE)
  # The tarball's folder: the README and the copyright at its top, where a
  # user who unpacked it looks first.
  install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/README.md ${packaging_dir}/copyright DESTINATION .)
else()
  install(FILES ${packaging_dir}/copyright ${packaged_dir}/changelog.gz
          DESTINATION ${CMAKE_INSTALL_DOCDIR})
  install(FILES ${packaging_dir}/lintian-overrides
          DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/lintian/overrides RENAME tokalike)
endif()

# A stripped install (the package's) drops the compiler's banner as well,
# as Debian's packages do: gcc's own start files bring a .comment section
# into every program, whatever the flags.
set(installed_programs ${TOKALIKE_PROGRAMS} tokalike-batch)
install(CODE "
  if(CMAKE_INSTALL_DO_STRIP)
    foreach(program ${installed_programs})
      execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment
        \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/\${program}\"
        COMMAND_ERROR_IS_FATAL ANY)
    endforeach()
    foreach(program ${TOKALIKE_SPANS_PROGRAMS})
      execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment
        \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${TOKALIKE_PRIVATE_DIR}/\${program}\"
        COMMAND_ERROR_IS_FATAL ANY)
    endforeach()
  endif()")

# make package, from the portable build: a tarball of one folder,
# tokalike-VERSION-linux-ARCH, with bin/, lib/tokalike/ and share/man/
# inside, that runs wherever it is unpacked (tokalike-batch finds the
# spans programs from its own bin/).
if(TOKALIKE_PORTABLE)
  set(CPACK_GENERATOR TGZ)
  set(CPACK_PACKAGE_NAME tokalike)
  set(CPACK_PACKAGE_FILE_NAME tokalike-${PROJECT_VERSION}-linux-${CMAKE_SYSTEM_PROCESSOR})
  set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
  set(CPACK_STRIP_FILES ON)
  include(CPack)
  return()
endif()

# make package: a Debian package of the installed files, under /usr.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tokalike)
set(CPACK_PACKAGE_CONTACT "${TOKALIKE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "find passages that files have in common")
file(READ ${packaging_dir}/description CPACK_PACKAGE_DESCRIPTION)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
if(TOKALIKE_HOMEPAGE)
  set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${TOKALIKE_HOMEPAGE}")
endif()
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The dependencies with the versions the programs were linked against
# (GLIBC_2.34, GLIBCXX_3.4.29 and whatever a library added later needs),
# as dpkg-shlibdeps reads them from the binaries.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# CPack falls back to no dependencies at all when dpkg-shlibdeps is
# missing; the project's settings at packaging time refuse that instead.
set(CPACK_PROJECT_CONFIG_FILE ${packaging_dir}/cpack_settings.cmake)
include(CPack)
