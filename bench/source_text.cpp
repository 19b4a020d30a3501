// Generated prose for the scanner benchmark of tokalike-text: a
// vocabulary made of syllables, drawn with a Zipf-like skew, with
// punctuation and capitals attached.  Deterministic for a seed.
#include "bench/bench_source.h"

#include <map>
#include <random>
#include <vector>

namespace {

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

}  // namespace

const char* const bench_language = "prose";

// Lines of about line_bytes bytes (0: no newline at all), paragraphs
// separated by an empty line when the lines are short.
std::string make_source(size_t target_bytes, size_t line_bytes,
                        uint32_t seed) {
    ProseWords words(seed);
    std::string text;
    text.reserve(target_bytes + 1024);
    size_t column = 0;
    unsigned lines_in_paragraph = 0;
    while (text.size() < target_bytes) {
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
