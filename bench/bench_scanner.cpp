// Scanning throughput of one front end: open_input, read_token until it
// returns 0, close_input, over a large generated file held in the page
// cache.  The harness is linked once per front end, each time with the
// source generator of its language (bench/source_<language>.cpp, see
// bench/bench_source.h).  The inputs are written once, before any
// benchmark runs, from a fixed seed, and removed at exit.
//
//   BM_ScanSource       ~32 MiB of source in lines of at most 72 bytes
//   BM_ScanLongLines/N  the same source in lines of about N bytes; N = 0
//                       puts the whole file on one line
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "bench/bench_source.h"
#include "lang/front_end.h"
#include "lang/scan_input.h"
#include "tokens/token_array.h"

namespace {

constexpr size_t TARGET_BYTES = 32u << 20;
constexpr uint32_t SEED = 20240611;

struct Input {
    std::string path;
    size_t bytes = 0;
    uint64_t tokens = 0;  // words and EOLs, counted on the first scan
};

std::map<size_t, Input> inputs;  // by line length; written in main()

bool write_input(size_t line_bytes) {
    const char* dir = std::getenv("TMPDIR");
    std::string path = std::string(dir && *dir ? dir : "/tmp") +
                       "/tokalike_scan_XXXXXX";
    std::vector<char> name(path.begin(), path.end());
    name.push_back('\0');
    int fd = mkstemp(name.data());
    if (fd < 0)
        return false;
    std::string text = make_source(TARGET_BYTES, line_bytes, SEED);
    size_t done = 0;
    while (done < text.size()) {
        ssize_t n = write(fd, text.data() + done, text.size() - done);
        if (n <= 0) {
            close(fd);
            return false;
        }
        done += static_cast<size_t>(n);
    }
    close(fd);
    inputs[line_bytes] = Input{name.data(), text.size(), 0};
    return true;
}

// One whole scan of the file; returns the number of tokens and EOLs.
uint64_t scan_file(const Input& input, uint64_t* checksum) {
    uint64_t n = 0, sum = 0;
    open_input(input.path.c_str());
    while (read_token()) {
        ++n;
        sum += current_token;
    }
    close_input();
    *checksum += sum;
    return n;
}

void run_scan(benchmark::State& state, size_t line_bytes) {
    Input& input = inputs.at(line_bytes);
    uint64_t checksum = 0;
    for (auto _ : state) {
        uint64_t n = scan_file(input, &checksum);
        if (input.tokens == 0)
            input.tokens = n;
        if (n != input.tokens) {
            state.SkipWithError("token count changed between scans");
            break;
        }
        benchmark::DoNotOptimize(checksum);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * input.bytes));
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * input.tokens));
    state.counters["file_MiB"] = double(input.bytes) / (1 << 20);
}

constexpr size_t SHORT_LINE = 72;
const size_t long_lines[] = {4096, 1u << 20, 0};

void BM_ScanSource(benchmark::State& state) {
    state.SetLabel(bench_language);
    run_scan(state, SHORT_LINE);
}
BENCHMARK(BM_ScanSource)->Unit(benchmark::kMillisecond);

void BM_ScanLongLines(benchmark::State& state) {
    run_scan(state, static_cast<size_t>(state.range(0)));
}
BENCHMARK(BM_ScanLongLines)
    ->Arg(4096)
    ->Arg(1 << 20)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond);

void remove_inputs() {
    for (auto& entry : inputs)
        std::remove(entry.second.path.c_str());
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    // A file of ~32 MiB has far more lines than the programs of the newer
    // languages take (they refuse a file past 65,534); the scanner counts
    // them alike either way, and the scans measure only its throughput.
    front_end_lines.fl_refuse_wrap = false;
    std::atexit(remove_inputs);
    bool ok = write_input(SHORT_LINE);
    for (size_t line_bytes : long_lines)
        ok = ok && write_input(line_bytes);
    if (!ok) {
        std::perror("bench_scanner: cannot write input");
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
