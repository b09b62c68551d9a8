// The template variant path and the file-name parts it is built from.
#include "variantpath.h"

QString ExtractFileExt(const QString& path)
{
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    return dot < 0 || dot < path.lastIndexOf(QLatin1Char('/')) ? QString() : path.mid(dot);
}

QString ExtractFileName(const QString& path)
{
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

QString TemplateVariantPath(const QString& name, int SellerCount, int BuyerCount)
{
    const QString ext = ExtractFileExt(name);
    if (ext.toLower() != QLatin1String(".sab"))
        return name;
    return name.left(name.size() - ext.size())
        + (SellerCount > 1 ? QStringLiteral("-tobbesel") : QStringLiteral("-egyesel"))
        + (BuyerCount > 1 ? QStringLiteral("-tobbesvev") : QStringLiteral("-egyesvev")) + QStringLiteral(".dot");
}
