// The reports in the order a reader needs them.
#include "batch/report/write_reports.h"

#include <cstdio>
#include <string>
#include <vector>

#include "batch/messages.h"
#include "batch/pair_rule.h"
#include "batch/programs/display_runs.h"
#include "batch/report/html/html_data.h"
#include "batch/report/html/html_report.h"
#include "batch/report/report_csv.h"
#include "batch/report/report_json.h"
#include "batch/report/report_table.h"
#include "batch/report/run_summary.h"

int write_reports(const BatchArgs& args, const BatchReport& report) {
    // The files first: a reader of the table that stops early (| head)
    // must not cost them.
    std::string error;
    bool json_to_stdout = args.ba_json == "-" || args.ba_csv == "-";
    if (!args.ba_json.empty() && !write_json_report(report, args.ba_json, args.ba_min, &error))
        report_error(error);
    if (!args.ba_csv.empty() &&
        !write_csv_report(report, args.ba_csv, args.ba_min, args.ba_top, args.ba_all, &error))
        report_error(error);
    if (!args.ba_html.empty()) {
        // A page without a source it should show is no complete report.
        std::vector<std::string> unreadable;
        HtmlLimits limits{args.ba_min, args.ba_top};
        std::vector<FilePlaces> places;
        bool placed = read_places(report, html_embedded_files(report, limits), args.ba_jobs,
                                  &places);
        if (!write_html_report(report, args.ba_html, &error, &unreadable, limits,
                               placed ? &places : nullptr))
            report_error(error);
        for (const std::string& u : unreadable)
            report_error(u + " (the HTML view shows a note in its place)");
    }
    // With the JSON (or the CSV) on standard output the table is left
    // out: one document there, which a reader can parse.
    long listed = 0;
    if (!json_to_stdout) {
        listed = print_table(report, args.ba_min, args.ba_top, args.ba_all, stdout);
    } else {
        FILE* none = std::fopen("/dev/null", "w");
        if (none != nullptr) {
            listed = print_table(report, args.ba_min, args.ba_top, args.ba_all, none);
            std::fclose(none);
        }
    }
    std::fflush(stdout);
    if (std::ferror(stdout)) {
        std::fputs("tokalike-batch: write error\n", stderr);
        return 1;
    }
    size_t above = report_fail_above(report, args.ba_fail_above);
    print_summary(report, class_pairs_compared(report), listed, args.ba_fail_above, above);
    // Something not compared outweighs "too similar": a CI job must not
    // read a failure as a verdict on the class.
    if (!reported_errors().empty())
        return 1;
    return above != 0 ? 2 : 0;
}
