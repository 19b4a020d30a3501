// The fixed parts of the HTML view, which html_report.cpp puts around the
// title and the report's data: the page is these parts and the data,
// nothing else, so that it opens from a local disk with no other
// resource.  They are batch/report/html/view/view.html with view.css and view.js in
// it, made into C++ at build time by batch/report/html/view/embed.cmake.
#pragma once

#include <string_view>

// From the doctype to the opening <title> tag: the title follows.
std::string_view html_page_head();

// From </title> to the opening tag of the data block: the style sheet and
// the markup the script fills in.  The JSON data follows.
std::string_view html_page_body();

// From the data block's end tag to the end of the page, the script included.
std::string_view html_page_tail();
