// A real filesystem that a test fills: a folder of its own on the small tmpfs that scripts/fulldisk.sh
// mounts in a private mount namespace ($LEXARO_FULL_DISK), and a filler file that takes the room left.
#pragma once

#include "registry/registrystore.h"
#include "win/folders.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <gtest/gtest.h>

#include <cerrno>
#include <memory>
#include <fcntl.h>
#include <unistd.h>

class FullDisk {
public:
    // The tmpfs, or empty when the program does not run through scripts/fulldisk.sh.
    static QString root() { return QString::fromLocal8Bit(qgetenv("LEXARO_FULL_DISK")); }

    FullDisk()
    {
        static int cases = 0;
        m_dir = root() + QStringLiteral("/case") + QString::number(++cases);
        if (!root().isEmpty())
            QDir().mkpath(m_dir);
    }
    ~FullDisk()
    {
        release();
        QDir(m_dir).removeRecursively();
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    QString path(const QString& name) const { return m_dir + QLatin1Char('/') + name; }
    // Files of the folder (hidden ones included), the filler left out.
    QStringList files() const
    {
        QStringList names = QDir(m_dir).entryList(QDir::Files | QDir::Hidden, QDir::Name);
        names.removeAll(QStringLiteral(".filler"));
        return names;
    }
    // Fills the filesystem so that no more than `leaveFree` bytes can be written (rounded down to pages).
    void fill(qint64 leaveFree = 0)
    {
        release();
        const QByteArray name = QFile::encodeName(path(QStringLiteral(".filler")));
        const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        ASSERT_GE(fd, 0);
        const QByteArray chunk(64 * 1024, 'x');
        qint64 size = 0;
        for (qsizetype piece = chunk.size(); piece > 0;) {
            const ssize_t n = ::write(fd, chunk.constData(), static_cast<size_t>(piece));
            if (n > 0)
                size += n;
            else if (errno == ENOSPC)
                piece /= 2;
            else
                break;
        }
        if (leaveFree > 0) {
            EXPECT_EQ(::ftruncate(fd, size > leaveFree ? size - leaveFree : 0), 0);
        }
        ::close(fd);
        m_filled = true;
    }
    // Gives the room back.
    void release()
    {
        if (m_filled)
            QFile::remove(path(QStringLiteral(".filler")));
        m_filled = false;
    }

private:
    QString m_dir;
    bool m_filled = false;
};

// The mutexes and the window table in a folder of `disk` for the scope of the result.
inline std::unique_ptr<win::ScopedRuntimeFolder> runtimeFolderOn(const FullDisk& disk)
{
    // The scoped folder is made in the temporary folder; that is the disk's for a moment.
    const QByteArray previous = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(disk.path(QString())));
    auto folder = std::make_unique<win::ScopedRuntimeFolder>();
    if (previous.isNull())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", previous);
    return folder;
}

// Every registry call goes to `store` for the scope.
class ScopedStore {
public:
    explicit ScopedStore(std::shared_ptr<registry::RegistryStore> store)
        : m_previous(registry::setRegistryStore(std::move(store)))
    {
    }
    ~ScopedStore() { registry::setRegistryStore(m_previous); }
    ScopedStore(const ScopedStore&) = delete;
    ScopedStore& operator=(const ScopedStore&) = delete;

private:
    std::shared_ptr<registry::RegistryStore> m_previous;
};

// Skips a test that needs the tmpfs when the program does not run through scripts/fulldisk.sh.
#define REQUIRE_FULL_DISK()                                                                                  \
    do {                                                                                                     \
        if (FullDisk::root().isEmpty())                                                                      \
            GTEST_SKIP() << "needs the private tmpfs of scripts/fulldisk.sh, which needs root";              \
    } while (false)
