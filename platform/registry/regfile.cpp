// Reading and writing the REGEDIT4 registry file. The reader refuses anything it does not understand,
// naming the file and the line, so that a change is never written over a file that was misread.
#include "registry/regfile.h"

#include "registry/registryerror.h"
#include "win/codepage.h"

#include <QList>

namespace registry {

namespace {

// The first line that is not blank must be exactly this header; writeRegistryFile starts every
// file with it.
const QString Header = QStringLiteral("REGEDIT4");

// One line of the file as written, possibly several physical lines joined by a trailing "\".
struct Line {
    int number = 0;
    QString text;
    // A byte that Windows-1250 leaves undefined, reported when the reading gets to this line; -1: none.
    int undefinedByte = -1;
};

// Works in two passes: logicalLines joins continued lines and notes bad bytes, then run reads each
// logical line as header, comment, key or value; m_line always holds the line being read so that
// fail can name it.
class Parser {
public:
    Parser(const QByteArray& bytes, const QString& fileName) : m_bytes(bytes), m_fileName(fileName) {}

    RegistryTree run()
    {
        const QList<Line> lines = logicalLines();
        bool headerSeen = false;
        for (const Line& line : lines) {
            m_line = line.number;
            // The encoding check comes before the blank-line check, so a bad byte fails even on a
            // blank or comment line, reported at the first physical line of its logical line.
            if (line.undefinedByte >= 0)
                fail(QStringLiteral("a sor nem Windows-1250 kódolású (0x%1 bájt)").arg(line.undefinedByte, 2, 16, QLatin1Char('0')));
            const QString text = line.text.trimmed();
            if (text.isEmpty())
                continue;
            // Anything before the header, even a comment, fails; a file of blank lines only gives
            // an empty tree.
            if (!headerSeen) {
                if (text != Header)
                    fail(QStringLiteral("a fájl első sora nem „REGEDIT4”"));
                headerSeen = true;
                continue;
            }
            if (text.startsWith(QLatin1Char(';')))
                continue;
            if (text.startsWith(QLatin1Char('[')))
                keyLine(text);
            else if (text.startsWith(QLatin1Char('"')) || text.startsWith(QLatin1Char('@')))
                valueLine(text);
            else
                fail(QStringLiteral("ismeretlen sor"));
        }
        return m_tree;
    }

private:
    // Every parse error ends here, so a malformed file never yields a tree that a change could be
    // written over.
    [[noreturn]] void fail(const QString& reason) const
    {
        throw RegistryError(QStringLiteral("A(z) „%1” registry fájl %2. sora hibás: %3.").arg(m_fileName).arg(m_line).arg(reason));
    }

    // Each physical line is looked at once, so a value continued over many lines reads in linear time.
    QList<Line> logicalLines()
    {
        QList<Line> lines;
        // A final line feed leaves a last empty element, which becomes an empty logical line that
        // run skips.
        const QList<QByteArray> raw = m_bytes.split('\n');
        bool continuing = false;
        // Whether the logical line being joined may be continued: only hex data is, a key line or a
        // comment never.
        bool continuable = false;
        for (qsizetype i = 0; i < raw.size(); ++i) {
            m_line = static_cast<int>(i + 1);
            QByteArray bytes = raw[i];
            if (bytes.endsWith('\r'))
                bytes.chop(1);
            const qsizetype bad = win::firstUndefinedWindows1250Byte(bytes);
            const int undefinedByte = bad < 0 ? -1 : static_cast<unsigned char>(bytes[bad]);
            // A line holding an undefined byte is read as empty text, so it never continues a
            // line, and its byte is reported later by run.
            QString text = bad < 0 ? win::fromWindows1250(bytes) : QString();
            // Whether a line may continue is decided from its first physical line only; e.g.
            // `"a"=hex:01,\` followed by `  02` joins to `"a"=hex:01,02`.
            if (!continuing) {
                lines << Line{m_line, QString(), -1};
                const QString start = text.trimmed();
                continuable = !start.startsWith(QLatin1Char('[')) && !start.startsWith(QLatin1Char(';'));
            } else {
                // Leading blanks of continuation lines are dropped, so indented hex data joins
                // without gaps.
                text = text.trimmed();
            }
            Line& line = lines.last();
            if (line.undefinedByte < 0)
                line.undefinedByte = undefinedByte;
            qsizetype end = text.size();
            while (end > 0 && text[end - 1].isSpace())
                --end;
            continuing = continuable && end > 0 && text[end - 1] == QLatin1Char('\\');
            // The backslash is dropped; blanks before it stay, and hexBytes trims them away.
            line.text += continuing ? QStringView(text).left(end - 1) : QStringView(text);
        }
        return lines;
    }

    void keyLine(const QString& text)
    {
        // The text is already trimmed, so "[...]" must fill the whole line.
        if (!text.endsWith(QLatin1Char(']')))
            fail(QStringLiteral("a kulcs sora nem „]” jellel végződik"));
        const QString path = text.mid(1, text.size() - 2);
        if (path.startsWith(QLatin1Char('-')))
            fail(QStringLiteral("kulcs törlése nem állhat a registry fájlban"));
        // normalPath is empty for an unknown root or an empty part, such as a doubled or trailing
        // backslash.
        if (RegistryTree::normalPath(path).isEmpty())
            fail(QStringLiteral("hibás kulcsnév (a gyökér HKEY_CLASSES_ROOT vagy HKEY_CURRENT_USER lehet)"));
        // Ancestors are created too; a repeated section reuses its key, and its values merge into
        // it.
        m_tree.createKey(path);
        m_key = path;
    }

    // A quoted text from `pos` (at the opening quote); `pos` ends after the closing quote.
    QString quoted(const QString& text, qsizetype& pos) const
    {
        QString out;
        for (++pos; pos < text.size(); ++pos) {
            const QChar c = text[pos];
            if (c == QLatin1Char('"')) {
                ++pos;
                return out;
            }
            if (c == QLatin1Char('\\')) {
                if (pos + 1 >= text.size() || (text[pos + 1] != QLatin1Char('\\') && text[pos + 1] != QLatin1Char('"')))
                    fail(QStringLiteral("ismeretlen „\\” jelsorozat idézőjelek között"));
                out += text[++pos];
            } else {
                out += c;
            }
        }
        fail(QStringLiteral("hiányzik a záró idézőjel"));
    }

    void valueLine(const QString& text)
    {
        if (m_key.isEmpty())
            fail(QStringLiteral("érték áll kulcs nélkül"));
        qsizetype pos = 0;
        QString name;
        // "@" is the default value, kept under the empty name.
        if (text[0] == QLatin1Char('@'))
            pos = 1;
        else
            name = quoted(text, pos);
        const QString rest = text.mid(pos).trimmed();
        if (!rest.startsWith(QLatin1Char('=')))
            fail(QStringLiteral("hiányzik az „=” jel az érték neve után"));
        m_tree.setValue(m_key, name, data(rest.mid(1).trimmed()));
    }

    RegValue data(const QString& text) const
    {
        if (text.startsWith(QLatin1Char('"'))) {
            qsizetype pos = 0;
            const QString value = quoted(text, pos);
            if (pos != text.size())
                fail(QStringLiteral("szöveg áll a záró idézőjel után"));
            return RegValue::string(value);
        }
        // Prefixes are matched without regard to case; e.g. "dword:0000002a" gives 42.
        if (text.startsWith(QLatin1String("dword:"), Qt::CaseInsensitive))
            return RegValue::dword(dword(text.mid(6)));
        if (text.startsWith(QLatin1String("hex"), Qt::CaseInsensitive))
            return hexValue(text.mid(3));
        if (text == QLatin1String("-"))
            fail(QStringLiteral("érték törlése nem állhat a registry fájlban"));
        fail(QStringLiteral("ismeretlen értékfajta"));
    }

    win::DWORD dword(const QString& digits) const
    {
        bool ok = false;
        const uint value = digits.toUInt(&ok, 16);
        // The digits are checked on their own too, so only one to eight plain hex digits are
        // accepted.
        if (!ok || digits.isEmpty() || digits.size() > 8 || !isHexDigits(digits))
            fail(QStringLiteral("hibás dword érték"));
        return value;
    }

    static bool isHexDigits(QStringView text)
    {
        // c.toLatin1() is 0 outside Latin-1, and the unicode() test drops the rest above ASCII.
        return std::all_of(text.begin(), text.end(), [](QChar c) { return std::isxdigit(c.toLatin1()) && c.unicode() < 128; });
    }

    RegValue hexValue(const QString& text) const
    {
        // Plain "hex:" is REG_BINARY; "hex(n):" gives type n, e.g. "hex(2):00" keeps the byte 00
        // as raw type 2.
        win::DWORD type = REG_BINARY;
        QString rest = text;
        if (rest.startsWith(QLatin1Char('('))) {
            const qsizetype close = rest.indexOf(QLatin1Char(')'));
            // A missing ")" leaves the number empty, which fails below.
            const QString number = close < 0 ? QString() : rest.mid(1, close - 1);
            bool ok = false;
            type = number.toUInt(&ok, 16);
            if (!ok || number.isEmpty() || number.size() > 8 || !isHexDigits(number))
                fail(QStringLiteral("hibás értéktípus a hex( ) jelben"));
            rest = rest.mid(close + 1);
        }
        if (!rest.startsWith(QLatin1Char(':')))
            fail(QStringLiteral("hiányzik a „:” jel a hex után"));
        const QByteArray bytes = hexBytes(rest.mid(1));
        // REG_SZ bytes may come back as text, which is how dataText writes a text with line
        // breaks.
        if (type == REG_SZ)
            return textOrRaw(bytes);
        return RegValue::raw(type, bytes);
    }

    // The bytes of "ab,01, ff": read in place, without a string for each byte, as a value may be long.
    QByteArray hexBytes(const QString& list) const
    {
        QByteArray bytes;
        const QStringView all(list);
        if (all.trimmed().isEmpty())
            return bytes;
        // n bytes take at least 3n-1 characters, so size / 3 + 1 always covers them without
        // regrowing.
        bytes.reserve(all.size() / 3 + 1);
        // The loop runs once past the last comma, so a trailing "," meets an empty entry and
        // fails; "ab,01, ff" gives ab 01 ff.
        for (qsizetype start = 0; start <= all.size();) {
            qsizetype end = all.indexOf(QLatin1Char(','), start);
            if (end < 0)
                end = all.size();
            const QStringView digits = all.mid(start, end - start).trimmed();
            if (digits.size() != 2 || !isHexDigits(digits))
                fail(QStringLiteral("hibás bájt a hex adatban: „%1”").arg(digits));
            bytes += static_cast<char>(digits.toUInt(nullptr, 16));
            start = end + 1;
        }
        return bytes;
    }

    // A REG_SZ written as bytes: kept as text when it is Windows-1250 text ended by a NUL, else as the
    // bytes read.
    static RegValue textOrRaw(const QByteArray& bytes)
    {
        // Without the final 00, or with an undefined byte, the bytes stay raw REG_SZ and are
        // written back unchanged.
        if (bytes.endsWith('\0') && win::firstUndefinedWindows1250Byte(bytes) < 0)
            return RegValue::string(win::fromWindows1250(bytes.left(bytes.size() - 1)));
        return RegValue::raw(REG_SZ, bytes);
    }

    const QByteArray& m_bytes;
    const QString& m_fileName;
    RegistryTree m_tree;
    QString m_key;
    int m_line = 0;
};

QString escaped(const QString& text)
{
    QString out = text;
    // Backslashes are doubled before quotes are escaped; in the other order the backslash added
    // before each quote would be doubled too, e.g. a"b must become "a\"b".
    out.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    out.replace(QLatin1Char('"'), QStringLiteral("\\\""));
    return QLatin1Char('"') + out + QLatin1Char('"');
}

// Lines of the file end at a line feed; nothing else in a name or a quoted text can end one.
bool breaksLine(const QString& text)
{
    return text.contains(QLatin1Char('\n'));
}

QByteArray encoded(const QString& text, const QString& what)
{
    // A character Windows-1250 cannot hold becomes a RegistryError naming `what`, a key path or
    // value name, so writeRegistryFile throws instead of returning text.
    try {
        return win::toWindows1250(text);
    } catch (const win::EncodingError& e) {
        throw RegistryError(QStringLiteral("A(z) „%1” nem menthető a registrybe: %2").arg(what, e.message()));
    }
}

QString hexList(const QByteArray& bytes)
{
    QStringList parts;
    for (char b : bytes)
        parts << QStringLiteral("%1").arg(static_cast<unsigned char>(b), 2, 16, QLatin1Char('0'));
    return parts.join(QLatin1Char(','));
}

QString dataText(const RegValue& value, const QString& name)
{
    // A REG_SZ with empty data is written from its text; one holding bytes, as textOrRaw keeps
    // them, falls through to hex(1): with those bytes.
    if (value.type == REG_SZ && value.data.isEmpty()) {
        // A text with line breaks cannot stand between quotes on one line.
        if (breaksLine(value.text))
            return QStringLiteral("hex(1):") + hexList(encoded(value.text, name) + '\0');
        return escaped(value.text);
    }
    // A REG_DWORD of any other length falls through to the hex form, keeping its bytes as they
    // are.
    if (value.type == REG_DWORD && value.data.size() == 4)
        return QStringLiteral("dword:%1").arg(*value.number(), 8, 16, QLatin1Char('0'));
    if (value.type == REG_BINARY)
        return QStringLiteral("hex:") + hexList(value.data);
    // The type in hex without padding, e.g. type 2 gives "hex(2):".
    return QStringLiteral("hex(%1):").arg(value.type, 0, 16) + hexList(value.data);
}

QByteArray line(const QString& text, const QString& what)
{
    // The parser drops the CR again, so files ending lines in LF only are read too.
    return encoded(text, what) + "\r\n";
}

} // namespace

RegistryTree parseRegistryFile(const QByteArray& bytes, const QString& fileName)
{
    return Parser(bytes, fileName).run();
}

QByteArray writeRegistryFile(const RegistryTree& tree)
{
    QByteArray out = line(Header, Header) + "\r\n";
    // Every key gets a section, so an empty key survives a round trip; each section ends with a
    // blank line.
    for (const RegistryTree::Key* key : tree.keys()) {
        // A line feed would split the key line in two, and the parser would read two different
        // lines.
        if (breaksLine(key->path))
            throw RegistryError(QStringLiteral("A(z) „%1” kulcsnév nem menthető a registrybe.").arg(key->path));
        out += line(QLatin1Char('[') + key->path + QLatin1Char(']'), key->path);
        for (const auto& [name, value] : key->values) {
            if (breaksLine(name))
                throw RegistryError(QStringLiteral("A(z) „%1” értéknév nem menthető a registrybe.").arg(name));
            // The default value is written as "@", and an error about it names the key path
            // instead.
            const QString nameText = name.isEmpty() ? QStringLiteral("@") : escaped(name);
            out += line(nameText + QLatin1Char('=') + dataText(value, name), name.isEmpty() ? key->path : name);
        }
        out += "\r\n";
    }
    return out;
}

} // namespace registry
