// Pixel font heights from the form files.
#include "vcl/fontheight.h"

#include <QWidget>

namespace vcl {

void ApplyFontHeights(QObject* root)
{
    QList<QWidget*> widgets;
    // findChildren() returns only descendants, so the root is added first when it is a widget
    // itself.
    if (auto* w = qobject_cast<QWidget*>(root))
        widgets << w;
    widgets += root->findChildren<QWidget*>();
    for (QWidget* w : std::as_const(widgets)) {
        const QVariant height = w->property("FontHeight");
        if (!height.isValid())
            continue;
        QFont f = w->font();
        // Widgets without the property were skipped above and keep their font.
        f.setPixelSize(height.toInt());
        w->setFont(f);
    }
}

} // namespace vcl
