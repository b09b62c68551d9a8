// A read-only folder for the scope of a test, read-only also for a test that runs as root: the folder
// loses its write bits and the calling thread the rights that let root pass file permissions.
#pragma once

#include <QFile>
#include <QString>

#include <cstring>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(const QString& path) : m_path(path)
    {
        QFile::setPermissions(m_path, QFile::ReadOwner | QFile::ExeOwner);
        // Rights are per thread: only this thread's file calls lose them, and it gets them back below.
        m_lowered = ::syscall(SYS_capget, &m_header, m_saved) == 0;
        if (m_lowered) {
            __user_cap_data_struct lowered[2];
            std::memcpy(lowered, m_saved, sizeof lowered);
            for (int cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER})
                lowered[cap / 32].effective &= ~(1u << (cap % 32));
            m_lowered = ::syscall(SYS_capset, &m_header, lowered) == 0;
        }
        QFile probe(m_path + QStringLiteral("/probe"));
        m_effective = !probe.open(QIODevice::WriteOnly);
        if (!m_effective)
            probe.remove();
    }
    ~ReadOnlyFolder()
    {
        if (m_lowered)
            ::syscall(SYS_capset, &m_header, m_saved);
        QFile::setPermissions(m_path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

    // False where the folder could still be written (a test then has nothing to show and skips).
    bool effective() const { return m_effective; }

private:
    QString m_path;
    __user_cap_header_struct m_header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct m_saved[2]{};
    bool m_lowered = false;
    bool m_effective = false;
};
