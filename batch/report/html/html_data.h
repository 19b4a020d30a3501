// The report as the one JSON document the HTML page is built from: the
// files (each embedded text once), the pairs with their passages, the
// submissions and their pairs, in the records of html_schema.h.  Every
// string goes through append_json_string, so the document is inert
// inside a <script> block.
#pragma once

#include <string>
#include <vector>

#include "batch/batch_report.h"
#include "batch/report/html/html_select.h"
#include "batch/token_places.h"

// The JSON document for report, with the pairs html_select.cpp chooses
// under limits.  Texts are read again from where the ingest recorded
// them (read_path); a file that no pair on the page names is not
// embedded, and one that can no longer be read carries the reason
// instead of its text (and, when unreadable is given,
// "NAME: reason" is added to it).
// With places (one entry per br_files entry, the token places of the
// files embedded), each passage carries what differs inside it
// (html_diffs.h).
std::string html_report_data(const BatchReport& report, const HtmlLimits& limits,
                             std::vector<std::string>* unreadable = nullptr,
                             const std::vector<FilePlaces>* places = nullptr);

// Which files the page for report under limits embeds: those the pairs
// on it name, one flag per br_files entry.  Their token places are what
// html_report_data needs.
std::vector<bool> html_embedded_files(const BatchReport& report, const HtmlLimits& limits);
