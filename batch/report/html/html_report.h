// tokalike-batch --html FILE: the report as one self-contained HTML page
// (an overview of the class, the ranked pairs, and each pair's two files
// side by side with their common passages).
#pragma once

#include <string>
#include <vector>

#include "batch/batch_report.h"
#include "batch/report/html/html_select.h"
#include "batch/token_places.h"

// Writes the page for report to path, reading the sources again from
// where the ingest recorded them (read_path).  Returns false, with a message naming path in *error,
// when the page cannot be written.  A source that cannot be read leaves
// a note in its place on the page, and "NAME: reason" in
// *unreadable when that is given.  limits are the table's --min and
// --top, which choose the pairs on the page (html_select.h).
// places, when given, are the embedded files' token places
// (html_embedded_files in html_data.h), from which each passage shows the
// names renamed and the literals changed inside it.
bool write_html_report(const BatchReport& report, const std::string& path,
                       std::string* error, std::vector<std::string>* unreadable = nullptr,
                       const HtmlLimits& limits = NO_HTML_LIMITS,
                       const std::vector<FilePlaces>* places = nullptr);
