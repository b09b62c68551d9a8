// Reading and writing field-data files: the whole file first, the line rules of the format, Windows-1250.
#include "fielddatafile.h"

#include "win/codepage.h"
#include "win/systemerror.h"
#include "win/wholefile.h"

#include <QFile>

#include <cerrno>
#include <stdexcept>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fielddata {

QStringList SplitLines(const QByteArray& bytes)
{
    // Windows-1250 gives every line-end and NUL byte a character of its own, so the text is decoded
    // once and cut afterwards; the bytes the code page leaves undefined stay as characters of their own.
    QString text = win::fromWindows1250KeepingUndefined(bytes);
    const qsizetype nul = text.indexOf(QChar(0));
    if (nul >= 0)
        text.truncate(nul);
    QStringList lines;
    qsizetype i = 0;
    while (i < text.size()) {
        qsizetype end = i;
        while (end < text.size() && text[end] != QLatin1Char('\r') && text[end] != QLatin1Char('\n'))
            ++end;
        lines << text.mid(i, end - i);
        i = end;
        if (i < text.size() && text[i] == QLatin1Char('\r'))
            ++i;
        if (i < text.size() && text[i] == QLatin1Char('\n'))
            ++i;
    }
    return lines;
}

namespace {

[[noreturn]] void RefuseToRead(const QString& message)
{
    throw std::runtime_error(message.toStdString());
}

QString CannotOpenMessage(const QString& path)
{
    return QStringLiteral("A(z) \"%1\" fájl nem nyitható meg").arg(path);
}

// What stands under a name that is not a regular file, for the message that refuses it.
QString KindOf(mode_t mode)
{
    if (S_ISDIR(mode))
        return QStringLiteral("mappa");
    if (S_ISFIFO(mode))
        return QStringLiteral("csővezeték (FIFO)");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QStringLiteral("eszköz");
    if (S_ISSOCK(mode))
        return QStringLiteral("socket");
    return QStringLiteral("nem közönséges fájl");
}

// Only a regular file is read: a FIFO or a device would hold the program until another process writes
// to it, a folder has no lines.
void RefuseAnythingButAFile(const QString& path, mode_t mode)
{
    if (!S_ISREG(mode))
        RefuseToRead(QStringLiteral("A(z) \"%1\" nem tölthető be: nem fájl, hanem %2").arg(path, KindOf(mode)));
}

// Closes the descriptor whichever way reading ends.
struct Descriptor {
    int fd;
    ~Descriptor()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

} // namespace

QStringList ReadLines(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat info {};
    if (::stat(name.constData(), &info) != 0)
        RefuseToRead(CannotOpenMessage(path));
    RefuseAnythingButAFile(path, info.st_mode);
    // Opened without waiting, and checked again once open: the name may have been replaced meanwhile.
    const Descriptor file{::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
    if (file.fd < 0)
        RefuseToRead(CannotOpenMessage(path));
    if (::fstat(file.fd, &info) != 0)
        RefuseToRead(ReadErrorMessage(path, errno));
    RefuseAnythingButAFile(path, info.st_mode);
    // The size is asked before anything is read; a file that grows while it is read is stopped at the
    // same bound.
    if (info.st_size > MaxFileSize)
        RefuseToRead(TooLargeMessage(path));
    // Every byte is read before the caller changes anything: an error on the way leaves it nothing.
    QByteArray bytes;
    char chunk[64 * 1024];
    for (;;) {
        const ssize_t n = ::read(file.fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            RefuseToRead(ReadErrorMessage(path, errno));
        if (n == 0)
            break;
        bytes.append(chunk, n);
        if (bytes.size() > MaxFileSize)
            RefuseToRead(TooLargeMessage(path));
    }
    return SplitLines(bytes);
}

QString ReadErrorMessage(const QString& path, int code)
{
    return QStringLiteral("A(z) \"%1\" fájl nem olvasható: %2").arg(path, win::systemErrorText(code));
}

QString TooLargeMessage(const QString& path)
{
    return QStringLiteral("A(z) \"%1\" fájl túl nagy: egy mezőadat-fájl legfeljebb %2 MB lehet")
        .arg(path)
        .arg(MaxFileSize / (1024 * 1024));
}

QString OneLine(const QString& content)
{
    QString line = content;
    for (QChar& c : line) {
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n') || c == QLatin1Char('\v') || c == QChar(0))
            c = QLatin1Char(' ');
    }
    return line;
}

QByteArray JoinLines(const QStringList& lines)
{
    QByteArray bytes;
    for (qsizetype row = 0; row < lines.size(); ++row) {
        try {
            bytes += win::toWindows1250KeepingUndefined(OneLine(lines[row]));
        } catch (const win::EncodingError& e) {
            throw win::EncodingError(
                QStringLiteral("A(z) %1. sor tartalma nem menthető. %2").arg(row).arg(e.message()));
        }
        bytes += "\r\n";
    }
    return bytes;
}

void WriteLines(const QString& path, const QStringList& lines)
{
    const QByteArray bytes = JoinLines(lines);
    try {
        win::writeWholeFile(path, bytes);
    } catch (const win::WholeFileError& e) {
        const QString message = e.folder().isEmpty()
            ? QStringLiteral("A(z) \"%1\" fájl nem hozható létre: %2").arg(path, e.reason())
            : QStringLiteral("A(z) \"%1\" fájl nem hozható létre, mert a(z) \"%2\" mappa nem írható: %3").arg(path, e.folder(), e.reason());
        throw std::runtime_error(message.toStdString());
    }
}

} // namespace fielddata
