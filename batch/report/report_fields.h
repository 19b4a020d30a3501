// The fields of a pair of files, of a pair of submissions and of a
// passage, named once for both reports that write them.  The HTML view's
// data names its record slots so (html/html_schema.h, and view.js reads
// them through those names), and the JSON report's keys are the same
// names in snake_case (json_key: "coveredA" is "covered_a", "aFirst" is
// "a_first"), so that no field is named two ways.  A name the writers
// use that is not here stops the build (field_slot is consteval).
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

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

// One pair of submissions "a" < "b", ranked, with the sums over its file
// pairs and "pairs": the indices of those of them that are on the page.
constexpr std::string_view SUBMISSION_PAIR_FIELDS[] = {
    "a", "b", "similarity", "coverage", "tokensA", "tokensB", "coveredA",
    "coveredB", "runs", "longest", "runTokens", "linesA", "linesB", "pairs"};

// The slot of field name in fields; a name not in the list is no
// constant expression and stops the build.
consteval size_t field_slot(std::span<const std::string_view> fields, std::string_view name) {
    for (size_t i = 0; i < fields.size(); ++i)
        if (fields[i] == name)
            return i;
    throw "no such field in the reports' vocabulary";
}

// A field's name where it is in the vocabulary: field_slot checks it.
consteval std::string_view field_named(std::span<const std::string_view> fields,
                                       std::string_view name) {
    return fields[field_slot(fields, name)];
}

// The JSON report's key for a field: each capital letter as "_" and the
// letter in lower case.
inline std::string json_key(std::string_view field) {
    std::string key;
    for (char c : field) {
        if (c >= 'A' && c <= 'Z') {
            key += '_';
            c = static_cast<char>(c - 'A' + 'a');
        }
        key += c;
    }
    return key;
}
