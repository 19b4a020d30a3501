// How a class is laid out below the folder or archive it comes in, seen
// from the names alone: a folder per student as a course platform names
// them ("Ada Lovelace_123456_assignsubmission_file_"), a file-name prefix
// per student in one flat folder ("lovelaceada_123456_7890123_main.py"),
// a repository per student (a folder holding .git), or plain folders.
// Each decides which student a name belongs to.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "batch/cli/class_options.h"
#include "batch/ingest/archive_read.h"

const char* layout_text(ClassLayout layout);   // "per-student folders", for the summary

// The layout of the entries below root (their names begin with root/).
// A root holding one folder and nothing else is looked through, as far
// as single folders go (a zip of the class's folder, an export's
// assignment folder); *student_root is where the students are.  A layout
// given is taken as it is, there.
ClassLayout find_layout(const std::vector<ArchiveEntry>& entries, const std::string& root,
                        ClassLayout given, std::string* student_root);

// A student as the names show it.
struct StudentName {
    std::string sn_key;       // its name: a folder's name, a prefix
    std::string sn_group;     // what all its names share: a folder's name, "NAME_ID"
    std::string sn_person;    // the person's name when the layout shows it, else ""
    std::string sn_id;        // the platform's number for the student, else ""
    uint64_t sn_upload;       // the upload's number where the prefix has one, else 0
    size_t sn_length;         // the bytes of the first part that name the student
};

// The student of `first`, the first part of a name below the students'
// root; false when that part is no student's (a file lying in the root of
// a layout by folders, or without the prefix).  is_folder: the part is a
// folder (or an archive read as one).
bool student_of(ClassLayout layout, const std::string& first, bool is_folder, StudentName* out);
