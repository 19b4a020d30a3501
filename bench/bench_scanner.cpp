// Scanning throughput of the text front end: open_input, read_token until
// it returns 0, close_input, over a large generated file held in the page
// cache.  The inputs are written once, before any benchmark runs, from a
// fixed seed, and removed at exit.
//
//   BM_ScanProse       ~32 MiB of prose in lines of at most 72 bytes
//   BM_ScanLongLines/N the same words in lines of about N bytes; N = 0
//                      puts the whole file on one line
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "lang/scan_input.h"
#include "tokens/token_array.h"

namespace {

constexpr size_t TARGET_BYTES = 32u << 20;
constexpr uint32_t SEED = 20240611;

// A deterministic stream of prose words: a vocabulary made of syllables,
// drawn with a Zipf-like skew, with punctuation and capitals attached.
class ProseWords {
public:
    explicit ProseWords(uint32_t seed) : rng_(seed) {
        static const char* const syllables[] = {
            "ka", "lo", "mer", "tin", "sa", "ve", "dor", "an", "el", "ri",
            "us", "ton", "pe", "gra", "li", "nu", "bo", "ther", "wa", "ing",
            "st", "or", "qu", "ent", "ha", "mi", "ze", "fo", "cal", "ny"};
        const size_t n_syl = sizeof syllables / sizeof syllables[0];
        for (int r = 0; r < 3000; ++r) {
            std::string word;
            unsigned parts = 1 + below(r < 50 ? 2 : 4);
            for (unsigned k = 0; k < parts; ++k)
                word += syllables[below(n_syl)];
            vocab_.push_back(word);
            total_ += 1.0 / (r + 1.0);
            cumulative_.push_back(total_);
        }
    }

    std::string next() {
        double u = unit() * total_;
        size_t lo = 0, hi = cumulative_.size() - 1;
        while (lo < hi) {
            size_t mid = (lo + hi) / 2;
            if (cumulative_[mid] < u)
                lo = mid + 1;
            else
                hi = mid;
        }
        std::string word = vocab_[lo];
        if (capital_)
            word[0] = static_cast<char>(word[0] - 'a' + 'A');
        capital_ = false;
        unsigned p = below(100);
        if (p < 7) {
            word += ',';
        } else if (p < 12) {
            word += '.';
            capital_ = true;
        } else if (p < 13) {
            word += ';';
        } else if (p < 14) {
            word = "(" + word + ")";
        } else if (p < 15) {
            word = "\"" + word + "\"";
        } else if (p < 16) {
            word += '?';
            capital_ = true;
        }
        return word;
    }

    unsigned below(size_t n) { return static_cast<unsigned>(rng_() % n); }

private:
    double unit() { return (rng_() >> 8) / double(1u << 24); }

    std::mt19937 rng_;
    std::vector<std::string> vocab_;
    std::vector<double> cumulative_;
    double total_ = 0;
    bool capital_ = true;
};

// Lines of about line_bytes bytes (0: no newline at all), paragraphs
// separated by an empty line when the lines are short.
std::string make_text(size_t line_bytes) {
    ProseWords words(SEED);
    std::string text;
    text.reserve(TARGET_BYTES + 1024);
    size_t column = 0;
    unsigned lines_in_paragraph = 0;
    while (text.size() < TARGET_BYTES) {
        std::string word = words.next();
        if (column > 0 && line_bytes > 0 && column + 1 + word.size() > line_bytes) {
            text += '\n';
            column = 0;
            if (line_bytes <= 200 && ++lines_in_paragraph >= 4 + words.below(8)) {
                text += '\n';
                lines_in_paragraph = 0;
            }
        }
        if (column > 0) {
            text += words.below(50) == 0 ? '\t' : ' ';
            ++column;
        }
        text += word;
        column += word.size();
    }
    text += '\n';
    return text;
}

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
    std::string text = make_text(line_bytes);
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

constexpr size_t PROSE_LINE = 72;
const size_t long_lines[] = {4096, 1u << 20, 0};

void BM_ScanProse(benchmark::State& state) { run_scan(state, PROSE_LINE); }
BENCHMARK(BM_ScanProse)->Unit(benchmark::kMillisecond);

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
    std::atexit(remove_inputs);
    bool ok = write_input(PROSE_LINE);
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
