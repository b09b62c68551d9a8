// Standalone driver for the fuzz targets: replays every file of the seed corpus, then feeds mutations of
// them (bit flips, byte changes, truncations, splices) until the time limit runs out. It needs no special
// compiler support, so CI runs it under AddressSanitizer and UndefinedBehaviorSanitizer with g++.
//
// Usage: target CORPUS_DIR [SECONDS] [SEED]   explore from a fresh seed (or the one given to replay a run)
//        target FILE                          run one input, e.g. a failing input written by a run
//
// Each run prints its seed; LEXARO_FUZZ_SEED replays it as the third argument does. When an input crashes,
// trips a sanitizer or hangs, it is written to a file named on stderr (in $LEXARO_FUZZ_FAILURES, default
// the current folder) before the process dies; README.md says how it becomes a regression seed.
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

// Present when a sanitizer runtime is linked in: it calls back before it ends the process on an error.
extern "C" void __sanitizer_set_death_callback(void (*callback)(void)) __attribute__((weak));

namespace {

// A single input taking longer than this counts as a hang.
constexpr unsigned defaultHangSeconds = 30;

// What the failure handlers need, set up before the first run: they may only make system calls.
struct FailureState {
    const std::string* input = nullptr; // the input being run
    std::string path;                   // where it goes when the run fails
    volatile sig_atomic_t written = 0;
};
FailureState failure;

void writeAll(int fd, const char* data, size_t size)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n <= 0)
            return;
        data += n;
        size -= size_t(n);
    }
}

void writeText(int fd, const char* text) { writeAll(fd, text, std::strlen(text)); }

// Async-signal-safe: writes the current input to the failure file once and names it on stderr.
void saveCurrentInput()
{
    if (failure.written || !failure.input)
        return;
    failure.written = 1;
    const int fd = ::open(failure.path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        writeText(2, "\nfuzz: the failing input could not be written to ");
        writeText(2, failure.path.c_str());
        writeText(2, "\n");
        return;
    }
    writeAll(fd, failure.input->data(), failure.input->size());
    ::close(fd);
    writeText(2, "\nfuzz: failing input written to ");
    writeText(2, failure.path.c_str());
    writeText(2, "\n");
}

void onFatalSignal(int signal)
{
    if (signal == SIGALRM)
        writeText(2, "\nfuzz: one input ran longer than the hang limit\n");
    saveCurrentInput();
    // The default action ends the process as the signal would have (and gives the sanitizers' report).
    std::signal(signal == SIGALRM ? SIGABRT : signal, SIG_DFL);
    std::raise(signal == SIGALRM ? SIGABRT : signal);
}

void installFailureHandlers()
{
    // A stack overflow leaves no stack to run a handler on: give the handlers one of their own.
    static std::vector<char> altStack(256 * 1024);
    stack_t stack {};
    stack.ss_sp = altStack.data();
    stack.ss_size = altStack.size();
    sigaltstack(&stack, nullptr);
    if (__sanitizer_set_death_callback)
        __sanitizer_set_death_callback(saveCurrentInput);
    // A sanitizer that handles a signal itself reports and then calls the death callback above; these
    // catch the rest (aborts, failed checks, escaped exceptions, faults in a plain build, hangs).
    for (int signal : {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT, SIGALRM}) {
        struct sigaction action {};
        action.sa_handler = onFatalSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_ONSTACK;
        struct sigaction previous {};
        sigaction(signal, nullptr, &previous);
        // Keep a handler a sanitizer runtime installed: it prints the report, then calls back.
        if (signal != SIGALRM && signal != SIGABRT && previous.sa_handler != SIG_DFL && previous.sa_handler != SIG_IGN)
            continue;
        sigaction(signal, &action, nullptr);
    }
}

class Runner {
public:
    explicit Runner(unsigned hangSeconds) : m_hangSeconds(hangSeconds) {}

    void run(const std::string& input)
    {
        failure.input = &input;
        alarm(m_hangSeconds);
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(input.data()), input.size());
        alarm(0);
        failure.input = nullptr;
    }

private:
    unsigned m_hangSeconds;
};

std::string readFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::vector<std::string> readCorpus(const std::filesystem::path& dir)
{
    std::vector<std::string> seeds;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir))
        if (entry.is_regular_file())
            files.push_back(entry.path());
    std::sort(files.begin(), files.end()); // the same seed gives the same run on every machine
    for (const auto& file : files)
        seeds.push_back(readFile(file));
    if (seeds.empty())
        seeds.emplace_back();
    return seeds;
}

std::string mutate(const std::vector<std::string>& seeds, std::mt19937_64& rng)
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

// A bad argument or setting: what is wrong is printed and the driver ends with status 2, before any run.
[[noreturn]] void refuse(const std::string& what)
{
    std::fprintf(stderr, "fuzz: %s\n", what.c_str());
    std::exit(2);
}

// The whole of `text` as a decimal number no greater than `max`, or nullopt.
std::optional<uint64_t> number(const char* text, uint64_t max)
{
    uint64_t value = 0;
    const char* end = text + std::strlen(text);
    const auto [stop, error] = std::from_chars(text, end, value);
    if (text == end || error != std::errc() || stop != end || value > max)
        return std::nullopt;
    return value;
}

uint64_t numberOrRefuse(const char* text, uint64_t max, const char* what)
{
    const std::optional<uint64_t> value = number(text, max);
    if (!value)
        refuse(std::string(what) + " must be a whole number from 0 to " + std::to_string(max) + ", not \"" + text + "\"");
    return *value;
}

// The seed given (argument before environment), or a fresh one from the system's entropy and the clock.
uint64_t chooseSeed(int argc, char** argv)
{
    if (argc > 3)
        return numberOrRefuse(argv[3], UINT64_MAX, "SEED");
    if (const char* given = std::getenv("LEXARO_FUZZ_SEED"); given && *given)
        return numberOrRefuse(given, UINT64_MAX, "LEXARO_FUZZ_SEED");
    std::random_device entropy;
    const uint64_t clock = uint64_t(std::chrono::high_resolution_clock::now().time_since_epoch().count());
    return ((uint64_t(entropy()) << 32) ^ entropy() ^ clock) & 0xFFFFFFFFFFFFull; // short enough to type
}

std::string failurePath(const char* program, const std::string& tag)
{
    const char* dir = std::getenv("LEXARO_FUZZ_FAILURES");
    const std::filesystem::path folder = dir && *dir ? std::filesystem::path(dir) : std::filesystem::current_path();
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error)
        refuse("the failure folder " + folder.string() + " cannot be created: " + error.message());
    const std::string name = std::filesystem::path(program).filename().string();
    return (std::filesystem::absolute(folder) / ("failure-" + name + "-" + tag + ".bin")).string();
}

unsigned hangSeconds()
{
    const char* given = std::getenv("LEXARO_FUZZ_HANG_SECONDS");
    return given && *given ? unsigned(numberOrRefuse(given, 24 * 3600, "LEXARO_FUZZ_HANG_SECONDS")) : defaultHangSeconds;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s CORPUS_DIR [SECONDS] [SEED]\n       %s FILE\n", argv[0], argv[0]);
        return 2;
    }
    const std::filesystem::path source = argv[1];
    std::error_code error;
    const bool replay = std::filesystem::is_regular_file(source, error);
    if (!replay && !std::filesystem::is_directory(source, error))
        refuse("no corpus folder or input file " + source.string());
    const unsigned hang = hangSeconds();
    // A day at most: the end time below must stay on the clock.
    const uint64_t seconds = !replay && argc > 2 ? numberOrRefuse(argv[2], 24 * 3600, "SECONDS") : 10;
    const uint64_t seed = replay ? 0 : chooseSeed(argc, argv);
    failure.path = failurePath(argv[0], replay ? std::string("replay") : std::to_string(seed));
    installFailureHandlers();
    Runner runner(hang);

    if (replay) {
        const std::string input = readFile(source);
        runner.run(input);
        std::printf("%s: %s ran without a crash\n", argv[0], argv[1]);
        return 0;
    }

    std::printf("%s: seed %llu (replay with LEXARO_FUZZ_SEED=%llu)\n", argv[0], static_cast<unsigned long long>(seed),
                static_cast<unsigned long long>(seed));
    std::fflush(stdout);

    const auto seeds = readCorpus(source);
    for (const auto& input : seeds)
        runner.run(input);

    std::mt19937_64 rng(seed);
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    long runs = 0;
    while (std::chrono::steady_clock::now() < end) {
        const std::string input = mutate(seeds, rng);
        runner.run(input);
        ++runs;
    }
    std::printf("%s: seed %llu, %zu seeds, %ld mutated runs, no crash\n", argv[0],
                static_cast<unsigned long long>(seed), seeds.size(), runs);
    return 0;
}
