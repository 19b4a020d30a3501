// The records of the HTML view's data, named once.  html_data.cpp writes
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

// One pair of files "a" < "b" (file indices), ranked: "similarity",
// "coverage", "coveredA", "coveredB" (tokens of a and of b in a counted
// passage, each once), "runs", "longest", "runTokens" (the counted
// passages' tokens added up), "linesA", "linesB" (lines of a and of b in a
// counted passage) and "passages" (passage records).
constexpr std::string_view PAIR_FIELDS[] = {
    "a", "b", "similarity", "coverage", "coveredA", "coveredB", "runs", "longest",
    "runTokens", "linesA", "linesB", "passages"};

// One passage of a pair: "aFirst", "aLast", "bFirst", "bLast", "tokens"
// (the run's size), "counted" (what of it counts: tokens less what a base
// file shares; 0 when it counts not at all), "base" and "shared" (1 when
// the passage lies in a base file's lines or in too many submissions);
// what differs inside it (batch/report/html/html_diffs.h), empty when the page has no
// token places ("diffs" false): "renames" ([a's name, b's name] pairs as
// shown_name shows them, the first few, none once the page's budget for
// them is spent), "moreRenames" (how many more),
// "literals" (the token pairs whose literals differ) and "marksA",
// "marksB" (the first few of those on each side, none past the budget, flat: [line, column,
// length, line, column, length, ...] in UTF-16 code units of the line).
constexpr std::string_view PASSAGE_FIELDS[] = {
    "aFirst", "aLast", "bFirst", "bLast", "tokens", "counted", "base", "shared",
    "renames", "moreRenames", "literals", "marksA", "marksB"};

// One submission: "name" (as the table shows it), and over every submission pair of the class
// "best", "partner" and "partners" as for a file.
constexpr std::string_view SUBMISSION_FIELDS[] = {"name", "best", "partner", "partners"};

// One pair of submissions "a" < "b", ranked, with the sums over its file
// pairs and "pairs": the indices of those of them that are on the page.
constexpr std::string_view SUBMISSION_PAIR_FIELDS[] = {
    "a", "b", "similarity", "coverage", "tokensA", "tokensB", "coveredA",
    "coveredB", "runs", "longest", "runTokens", "linesA", "linesB", "pairs"};

// The scores the page marks as warm and hot; "partners" counts pairs of
// at least HTML_WARM.  Written into the data for the page to use.
constexpr double HTML_WARM = 0.3;
constexpr double HTML_HOT = 0.5;

// The slot of field name in fields; a name not in the list is no
// constant expression and stops the build.
consteval size_t html_field(std::span<const std::string_view> fields, std::string_view name) {
    for (size_t i = 0; i < fields.size(); ++i)
        if (fields[i] == name)
            return i;
    throw "no such field in the HTML view's schema";
}
