// Puts the HTML view together: the fixed page (html_page.cpp), the title,
// and the report's data (html_data.cpp) in a JSON block, and writes it.
#include "batch/report/html/html_report.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "batch/report/html/html_data.h"
#include "batch/report/html/html_escape.h"
#include "batch/report/html/html_page.h"
#include "batch/output_file.h"

namespace {

std::string page_title(const BatchReport& report) {
    size_t files = 0, pairs = 0;
    for (const BatchFile& file : report.br_files)
        if (file.bf_role != ROLE_BASE)
            ++files;
    for (const PairReport& pair : report.br_pairs)
        if (pair.pr_runs != 0)
            ++pairs;
    return "tokalike-batch " + report.br_language + ": " +
           std::to_string(pairs) + " pairs among " +
           std::to_string(files) + " files";
}

}  // namespace

bool write_html_report(const BatchReport& report, const std::string& path,
                       std::string* error, std::vector<std::string>* unreadable,
                       const HtmlLimits& limits, const std::vector<FilePlaces>* places) {
    std::string page(html_page_head());
    append_html_text(page, page_title(report));
    page += html_page_body();
    page += html_report_data(report, limits, unreadable, places);
    page += html_page_tail();

    OutputFile output;
    if (!open_output(path, &output, error))
        return false;
    std::fwrite(page.data(), 1, page.size(), output.of_file);
    return close_output(&output, error);
}
