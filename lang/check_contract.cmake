# What every row of lang/languages.txt must have beside its row: the
# pieces lang/README.md lists under "What the build checks", in that
# order.  Included by the top CMakeLists.txt before any target is made, so
# that a missing piece stops the configuration with one line for each,
# naming the language, the piece and the file expected, instead of a
# compiler's or CMake's message about some file; also run by itself,
#   cmake -DSOURCE_DIR=<tree> -P lang/check_contract.cmake
# which prints the same lines and exits with status 1 when one is missing.

# The missing pieces of the tree at source_dir, one line each, in
# ${out_var}.
function(tokalike_contract_faults source_dir out_var)
  set(faults "")
  set(list_file ${source_dir}/lang/languages.txt)
  file(STRINGS ${list_file} rows REGEX "^[^#]")
  set(options_table ${source_dir}/tests/e2e/cases_options.py)
  set(options_text "")
  if(EXISTS ${options_table})
    file(READ ${options_table} options_text)
  endif()
  foreach(row ${rows})
    string(REGEX REPLACE "[ \t]+" ";" fields "${row}")
    list(LENGTH fields count)
    if(NOT count EQUAL 8)
      continue()  # the row itself is refused where it is read
    endif()
    list(GET fields 0 name)
    list(GET fields 1 program)
    list(GET fields 3 row_sets)
    list(GET fields 5 examples)
    # piece name, then the file expected, relative to the tree.
    set(pieces
      "scanner" lang/${name}/${name}_scanner.cpp
      "token sets" lang/${name}/${name}_token_sets.cpp
      "token kinds" lang/${name}/${name}_token_kind.cpp
      "display table" tests/e2e/cases_${name}_display.py
      "property generator" tests/e2e/gen_${name}.py
      "bench source" bench/source_${name}.cpp)
    if(row_sets STREQUAL "sets")
      list(PREPEND pieces "words" lang/${name}/${name}_words.h)
    endif()
    list(LENGTH pieces n)
    math(EXPR last "${n} - 1")
    foreach(k RANGE 0 ${last} 2)
      math(EXPR f "${k} + 1")
      list(GET pieces ${k} piece)
      list(GET pieces ${f} path)
      if(NOT EXISTS ${source_dir}/${path})
        list(APPEND faults "${name}: no ${piece}: ${path} expected")
      endif()
    endforeach()
    # The class generator's data: the language's rows, or a generator of
    # its own.
    if(NOT EXISTS ${source_dir}/tests/batch/rows_${name}.py
       AND NOT EXISTS ${source_dir}/tests/batch/gen_${name}_src.py)
      list(APPEND faults
        "${name}: no generator data: tests/batch/rows_${name}.py (or tests/batch/gen_${name}_src.py) expected")
    endif()
    string(REPLACE "," ";" example_files "${examples}")
    foreach(example ${example_files})
      if(NOT example STREQUAL "-" AND NOT EXISTS ${source_dir}/examples/${example})
        list(APPEND faults "${name}: no example: examples/${example} expected")
      endif()
    endforeach()
    file(GLOB seeds ${source_dir}/tests/fuzz/corpus/${name}/*)
    if(NOT seeds)
      list(APPEND faults "${name}: no fuzz seeds: files in tests/fuzz/corpus/${name}/ expected")
    endif()
    string(FIND "${options_text}" "\"${program}\": Fixture(" at)
    if(at EQUAL -1)
      list(APPEND faults
        "${name}: no options fixture: a row \"${program}\": Fixture(...) in tests/e2e/cases_options.py expected")
    endif()
  endforeach()
  set(${out_var} "${faults}" PARENT_SCOPE)
endfunction()

# The lines, one a fault, under a heading that names the contract.
function(tokalike_contract_report faults out_var)
  set(text "lang/languages.txt: pieces missing (lang/README.md lists what a front end supplies):")
  foreach(fault ${faults})
    string(APPEND text "\n  ${fault}")
  endforeach()
  set(${out_var} "${text}" PARENT_SCOPE)
endfunction()

if(CMAKE_SCRIPT_MODE_FILE)
  cmake_minimum_required(VERSION 3.20)
  if(NOT SOURCE_DIR)
    message(FATAL_ERROR "usage: cmake -DSOURCE_DIR=<tree> -P lang/check_contract.cmake")
  endif()
  tokalike_contract_faults(${SOURCE_DIR} faults)
  if(faults)
    tokalike_contract_report("${faults}" report)
    message(FATAL_ERROR "${report}")
  endif()
endif()
