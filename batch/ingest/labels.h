// --labels FILE.csv: a submission's name and a label (a group, a section,
// a term) per line, shown beside the submission in every output; and the
// key of --anonymize-key, pseudonym and name per line.  CSV as
// spreadsheets write it: fields in double quotes may hold commas, quotes
// (doubled) and line ends; "," or, when a line holds none, ";" or a tab
// between fields; lines end in LF, CRLF or CR alone; a byte-order mark is
// dropped.
#pragma once

#include <string>
#include <vector>

struct LabelRow {
    std::string lr_name;      // the first field, blanks around it dropped
    std::string lr_label;     // the second
    unsigned lr_line;         // where the row begins, from 1
    bool lr_used;             // some submission took it
};

// Reads path; false with *error set when it cannot be read or holds a
// row of fewer than two fields.  A first row whose first field is "name",
// "submission" or "student" (in any case) is a heading and left out.
bool read_labels(const std::string& path, std::vector<LabelRow>* rows, std::string* error);

// Writes "pseudonym,name" per line, quoted as CSV where needed.
bool write_key(const std::string& path,
               const std::vector<std::pair<std::string, std::string>>& pairs,
               std::string* error);
