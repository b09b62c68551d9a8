// Wrapper chains as format property values: each wrapper its kind, id, opening and closing bytes,
// separated by bytes no serialised XML holds (control characters are written as references).
#include "wrappers.h"

#include <atomic>

namespace word::docx {

namespace {

constexpr char partEnd = '\x01';
constexpr char wrapperEnd = '\0';

} // namespace

int newWrapperId()
{
    static std::atomic<int> next{0};
    return ++next;
}

QByteArray encodeWrappers(const WrapperChain& chain)
{
    QByteArray out;
    for (const Wrapper& w : chain) {
        out += char(w.kind);
        out += QByteArray::number(w.id);
        out += partEnd;
        out += w.open;
        out += partEnd;
        out += w.close;
        out += wrapperEnd;
    }
    return out;
}

WrapperChain decodeWrappers(const QByteArray& bytes)
{
    WrapperChain chain;
    qsizetype at = 0;
    while (at < bytes.size()) {
        const qsizetype end = bytes.indexOf(wrapperEnd, at);
        const qsizetype idEnd = bytes.indexOf(partEnd, at);
        const qsizetype openEnd = idEnd < 0 ? -1 : bytes.indexOf(partEnd, idEnd + 1);
        if (end < 0 || idEnd < 0 || openEnd < 0 || openEnd > end)
            break; // not a chain this layer wrote
        Wrapper w;
        w.kind = bytes[at] == char(Wrapper::Kind::Field) ? Wrapper::Kind::Field : Wrapper::Kind::Element;
        w.id = bytes.mid(at + 1, idEnd - at - 1).toInt();
        w.open = bytes.mid(idEnd + 1, openEnd - idEnd - 1);
        w.close = bytes.mid(openEnd + 1, end - openEnd - 1);
        chain.push_back(std::move(w));
        at = end + 1;
    }
    return chain;
}

size_t commonWrappers(const WrapperChain& a, const WrapperChain& b)
{
    size_t n = 0;
    while (n < a.size() && n < b.size() && a[n] == b[n])
        ++n;
    return n;
}

} // namespace word::docx
