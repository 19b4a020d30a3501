// The records of the HTML view's data, named once (the pairs', the
// submission pairs' and the passages' with the JSON report, in
// report_fields.h).  html_data.cpp writes
// each record as a JSON array whose slots follow these lists, and writes
// the lists themselves into the data ("schema"); batch/report/html/view/view.js reads
// every record through those names.  A field added, dropped or moved here
// moves on both sides at once, and a field the writer names that is not
// here stops the build (html_field is consteval).
//
// Records are arrays, not objects, because a page holds thousands of
// pairs and passages: the keys would double their size.  Line numbers are
// the programs' own, 1-based and inclusive; scores are fractions.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

#include "batch/report/report_fields.h"

// One file: "name" (as the table shows it), "role" (new, old or base), "submission" (index, -1
// for base files), "tokens", "lines" (line ends the program counted),
// "unreadable" (the program could not read it), "text" (its bytes,
// repaired, when a pair on the page names it; else null), "missing" (why
// the text could not be read again; else null), "base" (the line ranges
// [first, last] it shares with a base file, sorted), and over every pair
// of the class, the page's or not: "best" (highest similarity, 0 for
// none), "partner" (the file of that pair, -1 for none) and "partners"
// (how many pairs of at least HTML_WARM it is in); "cells": for a
// notebook, whose text is its joined code cells, the cell and the line
// within it of each line, flat ([cell, line, cell, line, ...]); else null.
constexpr std::string_view FILE_FIELDS[] = {
    "name", "role", "submission", "tokens", "lines", "unreadable", "text",
    "missing", "base", "best", "partner", "partners", "cells"};

// One submission: "name" (as the table shows it), and over every submission pair of the class
// "best", "partner" and "partners" as for a file.
constexpr std::string_view SUBMISSION_FIELDS[] = {"name", "best", "partner", "partners"};

// The scores the page marks as warm and hot; "partners" counts pairs of
// at least HTML_WARM.  Written into the data for the page to use.
constexpr double HTML_WARM = 0.3;
constexpr double HTML_HOT = 0.5;

// The slot of field name in fields (field_slot, report_fields.h).
consteval size_t html_field(std::span<const std::string_view> fields, std::string_view name) {
    return field_slot(fields, name);
}
