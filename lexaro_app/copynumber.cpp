// The copy number of a bookmark name and the name of a field's copy.
#include "copynumber.h"

int CopyNumber(const QString& name)
{
    const qsizetype length = name.size();
    const QString tail = length >= 2 && name[length - 2] == QLatin1Char('_') ? name.right(1) : name.right(2);
    bool ok = false;
    const int number = tail.toInt(&ok, 10);
    return ok ? number : 0;
}

QString CopyName(const QString& fieldName, int copy)
{
    return fieldName + QLatin1Char('_') + QString::number(copy);
}
