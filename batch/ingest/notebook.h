// Jupyter notebooks in a Python batch.  A notebook's code cells, in their
// order, are written as one Python script that the language program reads
// in the notebook's place; magics ("%...") and shell lines ("!...") become
// empty lines, so that every line of the script stands for one line of a
// cell.  The reports name the notebook and give the cell and the line in
// the cell for each line of the script.  Relies on Debian's
// nlohmann-json3-dev (header-only) to read the notebook's JSON.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "batch/batch_report.h"

// Whether the batch reads a file of this name as a notebook (".ipynb" in
// any letter case).
bool is_notebook_name(const std::string& name);

// The script text of a notebook's JSON text, with the place of each of
// its lines; false with the reason in *error when the text is no valid
// JSON or holds no list of cells.  Notebooks of nbformat 4 and of the
// older formats, whose cells stand in worksheets, are read alike.
bool join_code_cells(const std::string& json_text, std::string* script,
                     std::vector<CellLine>* lines, std::string* error);

// Writes the script of every notebook among the readable files and
// records it in the file (bf_script, bf_cells): into jobs_dir/notebooks
// when the batch prints its jobs or merges their reports (made when
// missing), else as a member of the member directory (member_dir.h),
// removed at exit and on the signals that end the batch.  A notebook that cannot be read or joined is marked
// unreadable and its message ("NAME: ...") goes into errors.
void prepare_notebooks(std::vector<BatchFile>* files, const std::string& jobs_dir,
                       std::vector<std::string>* errors);
