// tally-report.cpp: counts the votes cast for each candidate and prints
// them, the most votes first, with each candidate's share.
#include <iostream>
#include <string>
#include <vector>

namespace {

struct Tally {
    int ballot;
    long votes;
};

std::vector<Tally> tallies;

// Moves each entry down past those with fewer votes; a count of a few
// dozen candidates needs nothing quicker.
void order_by_votes(std::vector<Tally>& rows, int count) {
    for (int k = 1; k < count; k++)
    {
        Tally held = rows[k];
        int at = k - 1;
        while (at >= 0 &&
               rows[at].votes < held.votes) {
            rows[at + 1] = rows[at];   // one place further down
            at--;
        }
        rows[at + 1] = held;
    }
}

Tally& tally_for(int ballot) {
    for (Tally& t : tallies)
        if (t.ballot == ballot)
            return t;
    tallies.push_back(Tally{ballot, 0});
    return tallies.back();
}

}  // namespace

int main() {
    int ballot = 0;
    long cast = 0;
    long total = 0;
    while (std::cin >> ballot >> cast) {
        tally_for(ballot).votes += cast;
        total += cast;
    }
    order_by_votes(tallies, static_cast<int>(tallies.size()));
    for (const Tally& t : tallies) {
        double share = total > 0 ? 100.0 * t.votes / total : 0.0;
        std::cout << "candidate " << t.ballot << ": " << t.votes
                  << R"( votes ()" << share << "%)\n";
    }
    return 0;
}
