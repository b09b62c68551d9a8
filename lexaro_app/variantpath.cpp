// The template variant path.
#include "variantpath.h"

QString TemplateVariantPath(const QString& name, int SellerCount, int BuyerCount)
{
    const QString ext = ExtractFileExt(name);
    // Example: "Lease.SAB" with 2 sellers and 1 buyer becomes "Lease-tobbesel-egyesvev.dot";
    // "lease.doc" comes back unchanged.
    if (ext.toLower() != QLatin1String(".sab"))
        return name;
    // Cutting by the extension's length keeps the case of the rest of the name.
    return name.left(name.size() - ext.size())
        + (SellerCount > 1 ? QStringLiteral("-tobbesel") : QStringLiteral("-egyesel"))
        + (BuyerCount > 1 ? QStringLiteral("-tobbesvev") : QStringLiteral("-egyesvev")) + QStringLiteral(".dot");
}
