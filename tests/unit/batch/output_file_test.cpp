// Report files written whole or not at all: a reader of the path sees the
// old report until the new one is complete, a failed write leaves the old
// one and no temporary file, and the check made before comparing says why
// a path cannot be written.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include "batch/output_file.h"

namespace {

std::string read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

void write_file(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

size_t entries(const std::string& dir) {
    size_t n = 0;
    DIR* d = opendir(dir.c_str());
    while (dirent* e = readdir(d))
        n += std::string(e->d_name) != "." && std::string(e->d_name) != "..";
    closedir(d);
    return n;
}

struct OutputFileTest : ::testing::Test {
    std::string dir;
    void SetUp() override {
        char pattern[] = "/tmp/tokalike-output-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
    }
    void TearDown() override {
        std::string command = "rm -rf '" + dir + "'";
        ASSERT_EQ(std::system(command.c_str()), 0);
    }
};

TEST_F(OutputFileTest, TheOldReportStaysUntilTheNewOneIsWhole) {
    std::string path = dir + "/r.json";
    write_file(path, "old\n");
    OutputFile out;
    std::string error;
    ASSERT_TRUE(open_output(path, &out, &error)) << error;
    std::fputs("new report\n", out.of_file);
    std::fflush(out.of_file);
    EXPECT_EQ(read_file(path), "old\n");
    EXPECT_EQ(entries(dir), 2u);   // the report and the one being written
    ASSERT_TRUE(close_output(&out, &error)) << error;
    EXPECT_EQ(read_file(path), "new report\n");
    EXPECT_EQ(entries(dir), 1u);
}

TEST_F(OutputFileTest, AFailedWriteLeavesTheOldReportAndNoTemporaryFile) {
    std::string sub = dir + "/out";
    ASSERT_EQ(mkdir(sub.c_str(), 0700), 0);
    std::string path = sub + "/r.json";
    write_file(path, "old\n");
    OutputFile out;
    std::string error;
    ASSERT_TRUE(open_output(path, &out, &error)) << error;
    std::fputs("new\n", out.of_file);
    // The report turned into a folder meanwhile: the rename must fail.
    ASSERT_EQ(unlink(path.c_str()), 0);
    ASSERT_EQ(mkdir(path.c_str(), 0700), 0);
    std::string inner = path + "/keep";
    write_file(inner, "x");
    EXPECT_FALSE(close_output(&out, &error));
    EXPECT_EQ(error.rfind("cannot write " + path + ": ", 0), 0u) << error;
    EXPECT_EQ(entries(sub), 1u);
    EXPECT_EQ(read_file(inner), "x");
}

TEST_F(OutputFileTest, TheCheckSaysWhyAPathCannotBeWritten) {
    EXPECT_EQ(output_unwritable(dir + "/r.json"), "");
    EXPECT_EQ(output_unwritable(dir + "/none/r.json"), "No such file or directory");
    EXPECT_EQ(output_unwritable(dir), "Is a directory");
    EXPECT_EQ(output_unwritable("-"), "");
    EXPECT_EQ(entries(dir), 0u);
}

TEST_F(OutputFileTest, ADeviceIsWrittenInPlaceAndItsFailureNamed) {
    OutputFile out;
    std::string error;
    ASSERT_TRUE(open_output("/dev/full", &out, &error)) << error;
    EXPECT_TRUE(out.of_temp.empty());
    std::fputs("report\n", out.of_file);
    EXPECT_FALSE(close_output(&out, &error));
    EXPECT_EQ(error, "cannot write /dev/full: No space left on device");
}

}  // namespace
