// The HTML view of a notebook: its data entry holds the joined code cells
// as the file's text and, for each of their lines, the cell and the line
// within it, which the page labels the lines with.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <unistd.h>

#include "batch/report/html/html_data.h"
#include "batch/report/html/html_select.h"
#include "batch/ingest/notebook.h"

namespace {

std::string temp_notebook(const std::string& json) {
    char path[] = "/tmp/tokalike-notebook-XXXXXX";
    int fd = mkstemp(path);
    EXPECT_GE(fd, 0);
    EXPECT_EQ(write(fd, json.data(), json.size()), static_cast<ssize_t>(json.size()));
    close(fd);
    std::string named = std::string(path) + ".ipynb";
    EXPECT_EQ(std::rename(path, named.c_str()), 0);
    return named;
}

TEST(HtmlNotebook, TextIsTheCodeCellsAndEachLineKnowsItsCell) {
    std::string name = temp_notebook(
        R"({"cells": [{"cell_type": "markdown", "source": "# Title"},)"
        R"( {"cell_type": "code", "source": ["%time\n", "x = 1\n"]},)"
        R"( {"cell_type": "code", "source": "def f():\n    return x"}]})");
    BatchReport r{};
    r.br_language = "python";
    r.br_files = {{name, ROLE_NEW, 0, 9, 5, false}, {name + ".py", ROLE_NEW, 1, 9, 5, false}};
    std::vector<std::string> errors;
    prepare_notebooks(&r.br_files, "", &errors);
    EXPECT_TRUE(errors.empty());
    PairReport pair{};
    pair.pr_file[0] = 0;
    pair.pr_file[1] = 1;
    pair.pr_runs = 1;
    pair.pr_passages.push_back(Passage{{2, 1}, {4, 3}, 9, false, false, 9, {0, 0}});
    r.br_pairs = {pair};
    std::string data = html_report_data(r, NO_HTML_LIMITS);
    std::remove(name.c_str());
    // The file's record ends in its cells: cell 2's magic is an empty
    // line, and cell 1 is no code.  Its text is the joined cells.
    EXPECT_NE(data.find(",[2,1,2,2,3,1,3,2]]"), std::string::npos) << data;
    EXPECT_NE(data.find("\"\\nx = 1\\ndef f():\\n    return x\\n\""), std::string::npos) << data;
}

}  // namespace
