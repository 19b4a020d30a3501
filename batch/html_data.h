// The report as the one JSON document the HTML page is built from: the
// files (each embedded text once), the pairs with their passages, the
// submissions and their pairs, in the records of html_schema.h.  Every
// string goes through append_json_string, so the document is inert
// inside a <script> block.
#pragma once

#include <string>
#include <vector>

#include "batch/batch_report.h"
#include "batch/html_select.h"

// The JSON document for report, with the pairs html_select.cpp chooses
// under limits.  Texts are read again from bf_name; a file that no pair
// on the page names is not embedded, and one that can no longer be read
// carries the reason instead of its text (and, when unreadable is given,
// "NAME: reason" is added to it).
std::string html_report_data(const BatchReport& report, const HtmlLimits& limits,
                             std::vector<std::string>* unreadable = nullptr);
