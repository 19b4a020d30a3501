// The HTML view's data block and page: nothing from a file or a name can
// end the block or become markup, pairs without a counted run are left
// out and the submission pairs' indices follow, and a page that cannot
// be written is an error naming its path.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

#include "batch/report/html/html_data.h"
#include "batch/report/html/html_diffs.h"
#include "batch/report/html/html_escape.h"
#include "batch/report/html/html_report.h"

namespace {

std::string temp_file(const std::string& bytes) {
    char path[] = "/tmp/tokalike-html-data-XXXXXX";
    int fd = mkstemp(path);
    EXPECT_GE(fd, 0);
    EXPECT_EQ(write(fd, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    close(fd);
    return path;
}

PairReport pair_of(int a, int b, uint32_t runs) {
    PairReport pair{};
    pair.pr_file[0] = a;
    pair.pr_file[1] = b;
    pair.pr_runs = runs;
    pair.pr_passages.push_back(Passage{{1, 2}, {3, 4}, 30, false, runs == 0, 30, {0, 0}});
    return pair;
}

size_t count(const std::string& text, const std::string& part) {
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

struct Class {
    std::string hostile, plain, gone;
    BatchReport report{};
};

// Three files: one full of markup and bad bytes, one plain, one removed
// before the page is written; pair 1 has no counted run.
Class make_class() {
    Class c;
    c.hostile = temp_file("<script>alert(1)</script>\n</pre>&amp;\xFF\xC3(\r\n");
    c.plain = temp_file("just words\n");
    c.gone = temp_file("soon gone\n");
    std::remove(c.gone.c_str());
    BatchReport& r = c.report;
    r.br_language = "text";
    r.br_by_submission = true;
    r.br_submissions = {{"</script><b>"}, {"s\xFF"}};
    r.br_files = {{c.hostile, ROLE_NEW, 0, 9, 2, false},
                  {c.plain, ROLE_NEW, 1, 2, 1, false},
                  {c.gone, ROLE_NEW, 1, 2, 1, false},
                  {"<never named>", ROLE_OLD, 1, 1, 1, false}};
    r.br_pairs = {pair_of(0, 1, 1), pair_of(1, 3, 0), pair_of(0, 2, 2)};
    r.br_pairs[0].pr_similarity = 0.25;
    r.br_pairs[0].pr_coverage = 1;
    r.br_pairs[2].pr_similarity = 0.1234567;
    SubmissionPair sp{};
    sp.sp_submission[0] = 0;
    sp.sp_submission[1] = 1;
    sp.sp_pairs = {0, 1, 2};
    sp.sp_runs = 3;
    r.br_submission_pairs = {sp};
    return c;
}

void remove_class(const Class& c) {
    std::remove(c.hostile.c_str());
    std::remove(c.plain.c_str());
}

TEST(HtmlData, NothingCanEndTheBlock) {
    Class c = make_class();
    std::string data = html_report_data(c.report, NO_HTML_LIMITS);
    remove_class(c);
    EXPECT_EQ(data.find_first_of("<>&"), std::string::npos) << data;
    EXPECT_EQ(utf8_repair(data), data);
    EXPECT_NE(data.find("\\u003cscript\\u003ealert(1)"), std::string::npos);
    EXPECT_NE(data.find("\"\\u003c/script\\u003e\\u003cb\\u003e\""), std::string::npos);
}

TEST(HtmlData, PairsWithoutRunsAreLeftOut) {
    Class c = make_class();
    std::string data = html_report_data(c.report, NO_HTML_LIMITS);
    remove_class(c);
    // Each kept pair ends in its one passage; the submission pair lists
    // the third pair as the second kept.
    EXPECT_EQ(count(data, "[[1,3,2,4,30,"), 2u);
    // Scores with six decimals at most, trailing zeros dropped.
    // The slots follow html_schema.h: a, b, similarity, coverage,
    // covered a and b, runs.
    EXPECT_NE(data.find("\"pairs\":[[0,1,0.25,1,0,0,1,"), std::string::npos) << data;
    EXPECT_NE(data.find("[0,2,0.123457,0,0,0,2,"), std::string::npos) << data;
    EXPECT_NE(data.find("\"submissionPairs\":[[0,1,0,0,0,0,0,0,3,0,0,0,0,[0,1]]]"), std::string::npos)
        << data;
    // Texts: embedded for files of kept pairs, the reason for a file gone,
    // nothing for a file only a left-out pair names.
    // A file record holds its text, then the reason it is missing.
    EXPECT_NE(data.find(",false,\"just words\\n\",null,[],"), std::string::npos) << data;
    EXPECT_EQ(count(data, ",false,null,\"No such file or directory\",[],"), 1u) << data;
    EXPECT_EQ(count(data, ",false,null,null,[],"), 1u) << data;
    EXPECT_EQ(count(data, "\\u003cscript\\u003ealert(1)"), 1u) << data;
}

TEST(HtmlReport, WritesOnePageOrNamesThePath) {
    Class c = make_class();
    std::string page_path = temp_file("");
    std::string error;
    ASSERT_TRUE(write_html_report(c.report, page_path, &error)) << error;
    std::ifstream in(page_path, std::ios::binary);
    std::string page((std::istreambuf_iterator<char>(in)), {});
    std::remove(page_path.c_str());
    remove_class(c);
    EXPECT_EQ(page.rfind("<!DOCTYPE html>", 0), 0u);
    // Only the page's own two script blocks open and close.
    EXPECT_EQ(count(page, "<script"), 2u);
    EXPECT_EQ(count(page, "</script"), 2u);
    EXPECT_NE(page.find("<title>tokalike-batch text: 2 pairs among 4 files</title>"),
              std::string::npos);

    EXPECT_FALSE(write_html_report(c.report, "/nonexistent-dir/view.html", &error));
    EXPECT_EQ(error, "cannot write /nonexistent-dir/view.html: No such file or directory");
}

}  // namespace

// What differs inside passages has a budget over the page: the first
// passages carry their renames, those past it only how many there are.
TEST(HtmlData, DiffsWithinTheirBudget) {
    const int lines = 48, names = 8;
    std::string a, b;
    FilePlaces pa{{}, true}, pb{{}, true};
    for (int line = 1; line <= lines; ++line) {
        for (int k = 0; k < names; ++k) {
            std::string tail = std::to_string(line) + "_" + std::to_string(k) + std::string(1000, 'x');
            for (auto [text, places] : {std::pair{&a, &pa}, std::pair{&b, &pb}}) {
                std::string name = (text == &a ? "a" : "b") + tail;
                places->fp_tokens.push_back(TokenPlace{static_cast<uint32_t>(line),
                                                       static_cast<int32_t>(text->size()),
                                                       static_cast<uint32_t>(name.size()), 64,
                                                       PLACE_NAME});
                *text += name + " ";
            }
        }
        a += "\n";
        b += "\n";
    }
    BatchReport r{};
    r.br_language = "pascal";
    std::string path_a = temp_file(a), path_b = temp_file(b);
    r.br_files = {{path_a, ROLE_NEW, 0, names * lines, lines, false},
                  {path_b, ROLE_NEW, 1, names * lines, lines, false}};
    r.br_submissions = {{"a"}, {"b"}};
    PairReport pair = pair_of(0, 1, lines);
    pair.pr_passages.clear();
    for (int line = 1; line <= lines; ++line) {
        uint32_t at = static_cast<uint32_t>((line - 1) * names);
        pair.pr_passages.push_back(Passage{{static_cast<uint16_t>(line), static_cast<uint16_t>(line)},
                                           {static_cast<uint16_t>(line), static_cast<uint16_t>(line)},
                                           names, false, false, names, {at, at}});
    }
    r.br_pairs = {pair};
    std::vector<FilePlaces> places{pa, pb};
    std::string data = html_report_data(r, NO_HTML_LIMITS, nullptr, &places);
    std::remove(path_a.c_str());
    std::remove(path_b.c_str());
    // About 16 kB of names a passage: 32 of them fit 512 KiB.
    auto rename = [](const std::string& tail) {
        return "[\"a" + tail + std::string(1000, 'x') + "\",\"b" + tail;
    };
    EXPECT_EQ(count(data, rename("1_0")), 1u);
    EXPECT_EQ(count(data, rename("32_7")), 1u);
    EXPECT_EQ(count(data, rename("33_0")), 0u);
    EXPECT_EQ(count(data, ",[],8,0,[],[]]"), static_cast<size_t>(lines - 32));
    EXPECT_LT(data.size(), HTML_DIFF_BUDGET + 2 * a.size() + 100000);
}
