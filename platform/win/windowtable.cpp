// The per-user window table: one line per window ("hwnd<TAB>pid<TAB>visible<TAB>class") in a locked
// file of the runtime folder; windows of processes that have ended are skipped and dropped.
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
};

LockedFile tableFile()
{
    return LockedFile(runtimeFolder() + QStringLiteral("/windows.tbl"));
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
        if (fields.size() != 4)
            continue;
        bool okWindow = false;
        bool okPid = false;
        Entry e{fields[0].toULongLong(&okWindow), fields[1].toUInt(&okPid), fields[2] == "1",
                QString::fromUtf8(fields[3])};
        if (okWindow && okPid && e.window != 0 && !e.className.isEmpty())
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
            + '\t' + name.toUtf8() + '\n';
    }
    return out;
}

QList<Entry> liveEntries(const std::optional<QByteArray>& bytes)
{
    QList<Entry> live;
    for (const Entry& e : parse(bytes))
        if (processIsRunning(e.processId))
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
    change([&](QList<Entry>& entries) { entries << Entry{window, pid, visible, className}; });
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
