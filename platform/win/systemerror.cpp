// The Hungarian texts of the system's common reasons, found by error number or by the English text that
// the C library or Qt gives for them.
#include "win/systemerror.h"

#include <QRegularExpression>

#include <cerrno>
#include <clocale>
#include <cstring>
#include <locale.h>

namespace win {

namespace {

struct Reason {
    int code;
    const char* text;
};

// The reasons a user meets when a file cannot be read, written, locked or replaced.
constexpr Reason reasons[] = {
    {EACCES, "Hozzáférés megtagadva"},
    {EPERM, "A művelet nem engedélyezett"},
    {ENOENT, "Nincs ilyen fájl vagy mappa"},
    {ENOTDIR, "Nem mappa"},
    {EISDIR, "Ez egy mappa"},
    {EEXIST, "A fájl már létezik"},
    {ENOTEMPTY, "A mappa nem üres"},
    {EROFS, "Csak olvasható fájlrendszer"},
    {ENOSPC, "Nincs több szabad hely az eszközön"},
    {EDQUOT, "Elfogyott a lemezkvóta"},
    {EFBIG, "Túl nagy a fájl"},
    {EMFILE, "Túl sok a megnyitott fájl"},
    {ENFILE, "Túl sok a megnyitott fájl a rendszerben"},
    {ENAMETOOLONG, "Túl hosszú a fájlnév"},
    {ELOOP, "Túl sok szimbolikus hivatkozás egymás után"},
    {EBUSY, "Az eszköz vagy erőforrás foglalt"},
    {ETXTBSY, "A fájl használatban van"},
    {EXDEV, "Eszközök között nem hozható létre hivatkozás"},
    {EIO, "Bemeneti/kimeneti hiba"},
    {ENOMEM, "Nincs elég memória"},
    {EAGAIN, "Az erőforrás átmenetileg nem érhető el"},
    {EINTR, "Megszakított rendszerhívás"},
    {EINVAL, "Érvénytelen argumentum"},
    {EBADF, "Hibás fájlleíró"},
    {ENOLCK, "Nincs szabad zárolás"},
};

// Qt's own texts for files that no error number stands behind.
struct QtReason {
    const char* english;
    const char* text;
};
constexpr QtReason qtReasons[] = {
    {"file to open is a directory", "A megnyitandó fájl egy mappa"},
    {"Filename refers to a directory", "A fájlnév egy mappát jelöl"},
    {"Partial write. Partition full?", "A fájl csak részben íródott ki; megtelt a lemez?"},
    {"Writing canceled by application", "Az írást a program megszakította"},
    {"Unknown error", "Ismeretlen hiba"},
};

// The C library's English text, whatever locale the program runs in.
QString englishText(int code)
{
    static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    return c ? QString::fromLocal8Bit(strerror_l(code, c)) : QString();
}

} // namespace

QString systemErrorText(int code)
{
    for (const Reason& r : reasons)
        if (r.code == code)
            return QString::fromUtf8(r.text);
    return QString::fromLocal8Bit(std::strerror(code));
}

QString systemErrorText(const QString& reason)
{
    const QString given = reason.trimmed();
    for (const Reason& r : reasons)
        if (given == englishText(r.code) || given == QString::fromLocal8Bit(std::strerror(r.code)))
            return QString::fromUtf8(r.text);
    for (const QtReason& r : qtReasons)
        if (given == QLatin1String(r.english))
            return QString::fromUtf8(r.text);
    // Qt names the file in this one; the messages around it name the file already.
    static const QRegularExpression notWritable(QStringLiteral("^Existing file (.*) is not writable$"));
    if (notWritable.match(given).hasMatch())
        return QStringLiteral("A meglévő fájl nem írható");
    return reason;
}

} // namespace win
