# Builds the C++ source that holds the HTML view's page: view.html with
# view.css and view.js put in place of @STYLE@ and @SCRIPT@, cut at
# @TITLE@ and @DATA@ into the three parts html_page.h declares.  Run at
# build time by CMake in script mode:
#   cmake -DVIEW_DIR=<batch/report/html/view> -DOUTPUT=<file.cpp> -P embed.cmake
# The page is checked here, so that a mistake stops the build: each
# marker once, nothing in the script or style sheet that would end its
# element early, nothing that would end the raw string literal.

foreach(part html css js)
  file(READ "${VIEW_DIR}/view.${part}" view_${part})
  file(SHA256 "${VIEW_DIR}/view.${part}" sum_${part})
  string(SUBSTRING "${sum_${part}}" 0 16 sum_${part})
  string(LENGTH "${view_${part}}" size_${part})
endforeach()

# The script and the style sheet are raw text inside their elements:
# only these sequences could end them or change how they are read.
string(TOLOWER "${view_js}" lower_js)
string(TOLOWER "${view_css}" lower_css)
foreach(bad "</script" "<!--")
  string(FIND "${lower_js}" "${bad}" at)
  if(NOT at EQUAL -1)
    message(FATAL_ERROR "batch/report/html/view/view.js holds \"${bad}\" (at byte ${at}), which would end its <script> element; write it as '<\\/' or split the string")
  endif()
endforeach()
string(FIND "${lower_css}" "</style" at)
if(NOT at EQUAL -1)
  message(FATAL_ERROR "batch/report/html/view/view.css holds \"</style\" (at byte ${at}), which would end its <style> element")
endif()

foreach(marker TITLE STYLE DATA SCRIPT)
  string(FIND "${view_html}" "@${marker}@" first)
  string(FIND "${view_html}" "@${marker}@" last REVERSE)
  if(first EQUAL -1 OR NOT first EQUAL last)
    message(FATAL_ERROR "batch/report/html/view/view.html must hold @${marker}@ exactly once")
  endif()
endforeach()

# CMake lists split at ';', so the texts are handled as strings only.
string(REPLACE "@STYLE@" "${view_css}" page "${view_html}")
string(REPLACE "@SCRIPT@" "${view_js}" page "${page}")
string(FIND "${page}" "@TITLE@" title_at)
string(FIND "${page}" "@DATA@" data_at)
if(data_at LESS title_at)
  message(FATAL_ERROR "batch/report/html/view/view.html must hold @TITLE@ before @DATA@")
endif()
string(SUBSTRING "${page}" 0 ${title_at} head)
math(EXPR body_at "${title_at} + 7")
math(EXPR body_length "${data_at} - ${body_at}")
string(SUBSTRING "${page}" ${body_at} ${body_length} body)
math(EXPR tail_at "${data_at} + 6")
string(SUBSTRING "${page}" ${tail_at} -1 tail)

set(delimiter "tokalike_view")
string(FIND "${page}" ")${delimiter}\"" at)
if(NOT at EQUAL -1)
  message(FATAL_ERROR "the HTML view holds \")${delimiter}\"\", which ends the raw string it is embedded in")
endif()

set(text "// Made by batch/report/html/view/embed.cmake at build time from
//   batch/report/html/view/view.html (${size_html} bytes, SHA-256 ${sum_html}...)
//   batch/report/html/view/view.css  (${size_css} bytes, SHA-256 ${sum_css}...)
//   batch/report/html/view/view.js   (${size_js} bytes, SHA-256 ${sum_js}...)
// Edit those files, not this one.
#include \"batch/report/html/html_page.h\"

std::string_view html_page_head() {
    return R\"${delimiter}(${head})${delimiter}\";
}

std::string_view html_page_body() {
    return R\"${delimiter}(${body})${delimiter}\";
}

std::string_view html_page_tail() {
    return R\"${delimiter}(${tail})${delimiter}\";
}
")
# Written only when it changed, so that a touched view file that is the
# same rebuilds nothing.
file(WRITE "${OUTPUT}.new" "${text}")
file(COPY_FILE "${OUTPUT}.new" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.new")
