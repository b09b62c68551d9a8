// Zip reading and writing of the package layer with libzip; sizes are checked while unpacking, so a
// part that claims a small size but unpacks without end is stopped at the limit.
#include "package.h"

#include "fileerrors.h"

#include <QSet>

#include <zip.h>

#include <memory>

namespace word::docx {

namespace {

// Closing with zip_discard frees an archive opened read-only without writing anything back, and it
// frees the source the archive took over.
struct ZipCloser {
    void operator()(zip_t* zip) const { zip_discard(zip); }
};
using ZipHandle = std::unique_ptr<zip_t, ZipCloser>;

struct ZipFileCloser {
    void operator()(zip_file_t* file) const { zip_fclose(file); }
};

QString damaged() { return QStringLiteral("a dokumentumcsomag sérült"); }

// The buffer source reads `bytes` in place, and libzip does not free it (freep 0), so `bytes` must
// outlive the handle; fromZip keeps both within one call.
ZipHandle openZip(const QByteArray& bytes, const QString& fileName)
{
    if (bytes.isEmpty()) // libzip takes no bytes for an empty archive; no word processor does
        throw readError(fileName, QStringLiteral("nem Word-dokumentum (nem zip-csomag)"));
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_buffer_create(bytes.constData(), zip_uint64_t(bytes.size()), 0, &error);
    if (!source) {
        zip_error_fini(&error);
        throw readError(fileName, damaged());
    }
    // No ZIP_CHECKCONS: it refuses packages whose local headers differ from the central directory in
    // a stamp or a version field, which other readers open. A part whose data are damaged still fails
    // its checksum while unpacking and is refused by name.
    zip_t* zip = zip_open_from_source(source, ZIP_RDONLY, &error);
    // The code is taken before zip_error_fini, which clears the error, so the not-a-zip case can
    // still be told apart.
    const int code = zip_error_code_zip(&error);
    zip_error_fini(&error);
    if (!zip) {
        // A failed open leaves the source with the caller, so it is freed here; after a successful
        // open the archive owns it.
        zip_source_free(source);
        if (code == ZIP_ER_NOZIP)
            throw readError(fileName, QStringLiteral("nem Word-dokumentum (nem zip-csomag)"));
        throw readError(fileName, damaged());
    }
    return ZipHandle(zip);
}

// Reads in 64 KiB chunks and checks both limits before appending, so the buffer never grows past
// either one. Example: with 200 MiB already read, `totalLeft` is 56 MiB, and a 57 MiB part fails
// on the package total even though it is under the 64 MiB part limit.
QByteArray readEntry(zip_t* zip, zip_uint64_t index, const QString& partName, qint64 totalLeft,
                     const QString& fileName)
{
    std::unique_ptr<zip_file_t, ZipFileCloser> file(zip_fopen_index(zip, index, 0));
    if (!file)
        throw readError(fileName, QStringLiteral("%1: a(z) \"%2\" rész nem bontható ki").arg(damaged(), partName));
    QByteArray data;
    char chunk[65536];
    for (;;) {
        const zip_int64_t n = zip_fread(file.get(), chunk, sizeof chunk);
        if (n < 0)
            throw readError(fileName, QStringLiteral("%1: a(z) \"%2\" rész nem bontható ki").arg(damaged(), partName));
        if (n == 0)
            break;
        // The part limit is checked first, so one oversized part is reported by name rather than
        // as the package total.
        if (data.size() + n > Package::MaxPartSize)
            throw readError(fileName, QStringLiteral("a(z) \"%1\" rész kibontva nagyobb a megengedett %2 MiB-nál")
                                          .arg(partName).arg(Package::MaxPartSize >> 20));
        if (data.size() + n > totalLeft)
            throw readError(fileName, QStringLiteral("a csomag kibontva nagyobb a megengedett %1 MiB-nál")
                                          .arg(Package::MaxTotalSize >> 20));
        data.append(chunk, qsizetype(n));
    }
    return data;
}

} // namespace

// The entry count is checked before anything is unpacked. The running total counts every entry
// that is read, including duplicates that are then dropped.
Package Package::fromZip(const QByteArray& bytes, const QString& fileName)
{
    const ZipHandle zip = openZip(bytes, fileName);
    Package package;
    qint64 total = 0;
    const zip_int64_t count = zip_get_num_entries(zip.get(), 0);
    if (count > MaxParts)
        throw readError(fileName, QStringLiteral("a csomag több mint %1 részből áll").arg(MaxParts));
    QSet<QString> seen;
    for (zip_int64_t i = 0; i < count; ++i) {
        const char* rawName = zip_get_name(zip.get(), zip_uint64_t(i), 0);
        if (!rawName)
            throw readError(fileName, damaged());
        const QString name = QString::fromUtf8(rawName);
        if (name.endsWith(u'/'))
            continue; // a folder entry holds no part
        // Passing the remaining budget lets readEntry stop at the total limit in the middle of a
        // part.
        QByteArray data = readEntry(zip.get(), zip_uint64_t(i), name, MaxTotalSize - total, fileName);
        total += data.size();
        // Folding case here matches indexOf's case-insensitive lookup. Only the first of two names
        // that differ by case alone is kept, because a later one could never be reached.
        if (!seen.contains(name.toCaseFolded())) {
            seen.insert(name.toCaseFolded());
            package.m_parts.emplace_back(name, std::move(data));
        }
    }
    return package;
}

// The archive is written into an empty buffer source on zip_close, then read back out. Any failure
// gives an empty array.
QByteArray Package::toZip() const
{
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
    zip_t* zip = buffer ? zip_open_from_source(buffer, ZIP_TRUNCATE, &error) : nullptr;
    zip_error_fini(&error);
    if (!zip) {
        if (buffer)
            zip_source_free(buffer);
        return {};
    }
    // The extra reference keeps the buffer alive after zip_close frees the archive, so the written
    // bytes can still be read.
    zip_source_keep(buffer);

    // These are pointers into m_parts, valid because the method is const and nothing is added
    // meanwhile.
    std::vector<const std::pair<QString, QByteArray>*> order;
    const int types = indexOf(QStringLiteral("[Content_Types].xml"));
    if (types >= 0)
        order.push_back(&m_parts[size_t(types)]);
    for (size_t i = 0; i < m_parts.size(); ++i)
        if (int(i) != types)
            order.push_back(&m_parts[i]);

    bool ok = true;
    for (const auto* part : order) {
        // The part bytes are read in place until zip_close, so they must stay unchanged until
        // then.
        zip_source_t* data = zip_source_buffer(zip, part->second.constData(), zip_uint64_t(part->second.size()), 0);
        const QByteArray name = part->first.toUtf8();
        const zip_int64_t index = data ? zip_file_add(zip, name.constData(), data, ZIP_FL_ENC_UTF_8) : -1;
        if (index < 0) {
            // A source that zip_file_add refused still belongs to this code, so it is freed here.
            if (data)
                zip_source_free(data);
            ok = false;
            break;
        }
        zip_set_file_compression(zip, zip_uint64_t(index), ZIP_CM_DEFLATE, 6);
        zip_file_set_mtime(zip, zip_uint64_t(index), 315532800 + 86400 * 366, 0); // a fixed stamp: same model, same bytes
    }
    // The archive is discarded, and the buffer loses the reference taken by zip_source_keep.
    if (!ok || zip_close(zip) != 0) {
        zip_discard(zip);
        zip_source_free(buffer);
        return {};
    }

    QByteArray out;
    // The size is found by seeking to the end, and the bytes are taken in one read; a short read
    // gives empty output.
    if (zip_source_open(buffer) == 0) {
        zip_source_seek(buffer, 0, SEEK_END);
        const zip_int64_t size = zip_source_tell(buffer);
        zip_source_seek(buffer, 0, SEEK_SET);
        out.resize(qsizetype(size));
        if (size > 0 && zip_source_read(buffer, out.data(), zip_uint64_t(size)) != size)
            out.clear();
        zip_source_close(buffer);
    }
    // Drops the kept reference, which frees the buffer.
    zip_source_free(buffer);
    return out;
}

// A linear, case-insensitive search that gives the first match, or -1.
int Package::indexOf(const QString& name) const
{
    for (size_t i = 0; i < m_parts.size(); ++i)
        if (m_parts[i].first.compare(name, Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
}

bool Package::contains(const QString& name) const { return indexOf(name) >= 0; }

QByteArray Package::part(const QString& name) const
{
    const int i = indexOf(name);
    return i < 0 ? QByteArray() : m_parts[size_t(i)].second;
}

// A replaced part keeps its position and stored name casing, so toZip's order stays stable; a new
// part goes last, under `name` as given.
void Package::setPart(const QString& name, const QByteArray& bytes)
{
    const int i = indexOf(name);
    if (i < 0)
        m_parts.emplace_back(name, bytes);
    else
        m_parts[size_t(i)].second = bytes;
}

QStringList Package::partNames() const
{
    QStringList names;
    for (const auto& p : m_parts)
        names << p.first;
    return names;
}

} // namespace word::docx
