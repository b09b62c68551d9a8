// Standalone driver for the fuzz targets: replays every file of the seed corpus, then feeds mutations of
// them (bit flips, byte changes, truncations, splices) until the time limit runs out. It needs no special
// compiler support, so CI runs it under AddressSanitizer and UndefinedBehaviorSanitizer with g++.
//
// Usage: target CORPUS_DIR [SECONDS]
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

std::vector<std::string> readCorpus(const std::filesystem::path& dir)
{
    std::vector<std::string> seeds;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir)) {
        if (!entry.is_regular_file())
            continue;
        std::ifstream in(entry.path(), std::ios::binary);
        seeds.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    if (seeds.empty())
        seeds.emplace_back();
    return seeds;
}

std::string mutate(const std::vector<std::string>& seeds, std::mt19937& rng)
{
    std::string s = seeds[rng() % seeds.size()];
    const int steps = 1 + static_cast<int>(rng() % 8);
    for (int i = 0; i < steps; ++i) {
        switch (rng() % 5) {
        case 0:
            if (!s.empty())
                s[rng() % s.size()] ^= static_cast<char>(1u << (rng() % 8));
            break;
        case 1:
            if (!s.empty())
                s[rng() % s.size()] = static_cast<char>(rng());
            break;
        case 2:
            if (!s.empty())
                s.resize(rng() % s.size());
            break;
        case 3:
            s.insert(s.begin() + static_cast<std::ptrdiff_t>(s.empty() ? 0 : rng() % s.size()), static_cast<char>(rng()));
            break;
        default: {
            const std::string& other = seeds[rng() % seeds.size()];
            if (!other.empty()) {
                const size_t from = rng() % other.size();
                s.insert(s.empty() ? 0 : rng() % s.size(), other.substr(from, rng() % (other.size() - from + 1)));
            }
        }
        }
    }
    return s;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s CORPUS_DIR [SECONDS]\n", argv[0]);
        return 2;
    }
    const auto seeds = readCorpus(argv[1]);
    const int seconds = argc > 2 ? std::stoi(argv[2]) : 10;
    for (const auto& seed : seeds)
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(seed.data()), seed.size());

    std::mt19937 rng(12345);
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    long runs = 0;
    while (std::chrono::steady_clock::now() < end) {
        const std::string input = mutate(seeds, rng);
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(input.data()), input.size());
        ++runs;
    }
    std::printf("%s: %zu seeds, %ld mutated runs, no crash\n", argv[0], seeds.size(), runs);
    return 0;
}
