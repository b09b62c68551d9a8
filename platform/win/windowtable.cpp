// The per-user window table: one line per window ("hwnd<TAB>pid<TAB>visible<TAB>class<TAB>start") in a
// locked file of the runtime folder; windows of processes that have ended are skipped and dropped.
#include "win/windowtable.h"

#include "win/folders.h"
#include "win/lockedfile.h"
#include "win/process.h"

#include <QList>

#include <atomic>
#include <functional>
#include <optional>

namespace win {

namespace {

struct Entry {
    HWND window = 0;
    uint32_t processId = 0;
    bool visible = false;
    QString className;
    // The start time of the listing process (processStartTime); none in the lines of older programs.
    std::optional<quint64> startTime;
};

QString tablePath()
{
    return runtimeFolder() + QStringLiteral("/windows.tbl");
}

LockedFile tableFile()
{
    return LockedFile(tablePath());
}

// The table is only a picture of running programs, so a line that cannot be read is dropped rather
// than reported.
QList<Entry> parse(const std::optional<QByteArray>& bytes)
{
    QList<Entry> entries;
    if (!bytes)
        return entries;
    for (const QByteArray& line : bytes->split('\n')) {
        const QList<QByteArray> fields = line.split('\t');
        if (fields.size() != 4 && fields.size() != 5)
            continue;
        bool okWindow = false;
        bool okPid = false;
        bool okStart = true;
        Entry e{fields[0].toULongLong(&okWindow), fields[1].toUInt(&okPid), fields[2] == "1",
                QString::fromUtf8(fields[3]), std::nullopt};
        if (fields.size() == 5)
            e.startTime = fields[4].toULongLong(&okStart);
        if (okWindow && okPid && okStart && e.window != 0 && !e.className.isEmpty())
            entries << e;
    }
    return entries;
}

QByteArray serialize(const QList<Entry>& entries)
{
    QByteArray out;
    for (const Entry& e : entries) {
        QString name = e.className;
        name.replace(QLatin1Char('\t'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
        out += QByteArray::number(e.window) + '\t' + QByteArray::number(e.processId) + '\t' + (e.visible ? "1" : "0")
            + '\t' + name.toUtf8();
        if (e.startTime)
            out += '\t' + QByteArray::number(*e.startTime);
        out += '\n';
    }
    return out;
}

// Whether the process that listed `e` still runs. Its id alone does not tell: after that process died
// the id may have been given to another, which must never be taken for it (start-up may end the
// owner of a hidden window). The process now under the id must have the start time listed with it. A
// line without one (written by an older program, or copied or restored from elsewhere) cannot name
// its process, so it counts as stale: neither the file's time nor the id can tell its lister apart.
bool listerRuns(const Entry& e)
{
    if (!e.startTime)
        return false;
    const std::optional<quint64> started = processStartTime(e.processId);
    return started && *e.startTime == *started;
}

QList<Entry> liveEntries(const std::optional<QByteArray>& bytes)
{
    QList<Entry> live;
    for (const Entry& e : parse(bytes))
        if (listerRuns(e))
            live << e;
    return live;
}

// Changes the table as one locked step, dropping the entries of ended processes on the way.
void change(const std::function<void(QList<Entry>&)>& edit)
{
    tableFile().update([&](const std::optional<QByteArray>& bytes) -> std::optional<QByteArray> {
        QList<Entry> entries = liveEntries(bytes);
        edit(entries);
        return serialize(entries);
    });
}

std::optional<Entry> lookup(HWND window)
{
    if (window == 0)
        return std::nullopt;
    for (const Entry& e : liveEntries(tableFile().read()))
        if (e.window == window)
            return e;
    return std::nullopt;
}

} // namespace

HWND RegisterTopLevelWindow(const QString& className, bool visible)
{
    static std::atomic<quint32> counter{0};
    const uint32_t pid = GetCurrentProcessId();
    const HWND window = (static_cast<HWND>(pid) << 20) | ((++counter) & 0xFFFFFu);
    const std::optional<quint64> started = processStartTime(pid);
    change([&](QList<Entry>& entries) { entries << Entry{window, pid, visible, className, started}; });
    return window;
}

void SetTopLevelWindowVisible(HWND window, bool visible)
{
    change([&](QList<Entry>& entries) {
        for (Entry& e : entries)
            if (e.window == window)
                e.visible = visible;
    });
}

void UnregisterTopLevelWindow(HWND window)
{
    change([&](QList<Entry>& entries) {
        entries.removeIf([&](const Entry& e) { return e.window == window; });
    });
}

HWND FindWindowA(const char* className, const char* windowName)
{
    if (className == nullptr || windowName != nullptr)
        return 0;
    const QString wanted = QString::fromUtf8(className);
    for (const Entry& e : liveEntries(tableFile().read()))
        if (e.className.compare(wanted, Qt::CaseInsensitive) == 0)
            return e.window;
    return 0;
}

bool IsWindowVisible(HWND window)
{
    const std::optional<Entry> e = lookup(window);
    return e && e->visible;
}

uint32_t GetWindowThreadProcessId(HWND window, uint32_t* processId)
{
    const std::optional<Entry> e = lookup(window);
    if (processId)
        *processId = e ? e->processId : 0;
    return e ? e->processId : 0;
}

} // namespace win
