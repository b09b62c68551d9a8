// Every test and benchmark program keeps its registry file, configuration and runtime folder (the window
// table, the named mutexes) in a fresh folder of its own, whoever starts it: a program run by hand must
// never list a word processor in the user's real window table or change the user's settings. The folder
// is made before main() and removed when the program ends.
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

class OwnFolders {
public:
    OwnFolders() : m_owner(::getpid())
    {
        const char* tmp = std::getenv("TMPDIR");
        std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/lexaro-own-XXXXXX";
        if (::mkdtemp(pattern.data()) == nullptr)
            std::abort();
        m_root = pattern;
        const std::string runtime = m_root + "/runtime";
        ::mkdir(runtime.c_str(), 0700);
        ::setenv("LEXARO_REGISTRY", (m_root + "/registry.reg").c_str(), 1);
        ::setenv("XDG_CONFIG_HOME", (m_root + "/config").c_str(), 1);
        ::setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    }
    // Forked children of the tests end with _exit(); a child that exits normally leaves the folder to
    // the program that made it.
    ~OwnFolders()
    {
        if (::getpid() != m_owner)
            return;
        std::error_code ignored;
        std::filesystem::remove_all(m_root, ignored);
    }
    OwnFolders(const OwnFolders&) = delete;
    OwnFolders& operator=(const OwnFolders&) = delete;

private:
    pid_t m_owner;
    std::string m_root;
};

const OwnFolders ownFolders;

} // namespace
