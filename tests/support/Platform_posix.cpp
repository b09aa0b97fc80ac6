// What tests need of a POSIX system: a registry store of their own, and child
// processes for a full disk (fork and file-size limits).
#include "TestSupport.h"

#include <csignal>
#include <optional>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace talvane::test {

namespace {
constexpr char kConfigVariable[] = "XDG_CONFIG_HOME";
} // namespace

// The store lives where the program looks for it: in XDG_CONFIG_HOME.
struct OwnRegistry::Held {
    std::optional<QByteArray> oldConfig; // none: the variable was not set
};

OwnRegistry::OwnRegistry(const QString& configFolder) : m_held(std::make_unique<Held>()) {
    if (qEnvironmentVariableIsSet(kConfigVariable))
        m_held->oldConfig = qgetenv(kConfigVariable);
    qputenv(kConfigVariable, configFolder.toLocal8Bit());
}

OwnRegistry::~OwnRegistry() {
    if (m_held->oldConfig)
        qputenv(kConfigVariable, *m_held->oldConfig);
    else
        qunsetenv(kConfigVariable);
}

int runWithFileSizeLimit(qint64 maxBytes, const std::function<int()>& body) {
    const pid_t child = fork();
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_IGN); // a write past the limit then fails with EFBIG
        rlimit limit{rlim_t(maxBytes), rlim_t(maxBytes)};
        setrlimit(RLIMIT_FSIZE, &limit);
        _exit(body());
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int runAsOtherUser(const std::function<int()>& body) {
    if (geteuid() != 0)
        return body(); // permissions already bind this user
    const pid_t child = fork();
    if (child == 0) {
        // The conventional "nobody": permissions bind it as they bind a player.
        if (setgid(65534) != 0 || setuid(65534) != 0)
            _exit(kNoChildProcess);
        _exit(body());
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace talvane::test
