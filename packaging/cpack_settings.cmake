# Read by cpack as it makes the package (CPACK_PROJECT_CONFIG_FILE of
# package.cmake).  Without dpkg-shlibdeps CPack would write a package that
# depends on nothing, which installs where it cannot run: refused here.
find_program(TOKALIKE_DPKG_SHLIBDEPS dpkg-shlibdeps)
if(NOT TOKALIKE_DPKG_SHLIBDEPS)
  message(FATAL_ERROR "the package's dependencies are read from the programs by "
          "dpkg-shlibdeps, which is missing: install dpkg-dev")
endif()
