// TSpeedBar: docking, dragging to another edge, wallpaper and the kept layout.
#include "vcl/speedbar.h"

#include "vcl/speeditem.h"

#include <QLayout>
#include <QMouseEvent>
#include <QPainter>

namespace vcl {

TSpeedBar::TSpeedBar(QWidget* parent) : QWidget(parent)
{
    setCursor(Qt::ArrowCursor);
}

bool TSpeedBar::IsHorizontal() const
{
    // Any other string, including the default "alRight", counts as vertical.
    return m_align == QLatin1String("alTop") || m_align == QLatin1String("alBottom");
}

void TSpeedBar::setAlign(const QString& align)
{
    // Orientation is compared before and after: a vertical bar 40 wide moved to the top becomes 40
    // high, with its width unchanged.
    const bool wasHorizontal = IsHorizontal();
    m_align = align;
    if (wasHorizontal != IsHorizontal()) {
        // The thickness stays, only its direction turns.
        const int thickness = wasHorizontal ? height() : width();
        if (IsHorizontal())
            resize(width(), thickness);
        else
            resize(thickness, height());
    }
    // The items are placed again for the new orientation, and the parent's layout is invalidated
    // so the bar is docked at its new edge.
    placeItems();
    if (parentWidget() != nullptr && parentWidget()->layout() != nullptr)
        parentWidget()->layout()->invalidate();
}

void TSpeedBar::setWallpaper(const QPixmap& picture)
{
    m_wallpaper = picture;
    update();
}

void TSpeedBar::AddItem(TSpeedItem* item)
{
    item->setParent(this);
    // The item's present place becomes its designed one, which placeItems later swaps for a
    // horizontal bar.
    item->setDesignPos(item->pos());
    item->resize(m_btnWidth, m_btnHeight);
    m_items.append(item);
}

void TSpeedBar::CollectItems()
{
    const auto children = findChildren<TSpeedItem*>(Qt::FindDirectChildrenOnly);
    for (TSpeedItem* item : children) {
        // Items already held are skipped, so calling this twice adds no item twice.
        if (!m_items.contains(item))
            AddItem(item);
    }
}

void TSpeedBar::placeItems()
{
    for (TSpeedItem* item : std::as_const(m_items)) {
        const QPoint p = item->DesignPos();
        // A designed place of (2, 30) stands at (30, 2) on a horizontal bar.
        item->move(IsHorizontal() ? QPoint(p.y(), p.x()) : p);
    }
}

void TSpeedBar::DropAt(const QPoint& pos)
{
    QWidget* window = parentWidget();
    if (window == nullptr)
        return;
    // Distances to the left, top, right and bottom edges; in an 800 by 600 window, (700, 50) gives
    // 700, 50, 100, 550, so the top wins. On a tie the earlier edge is kept.
    const int distances[] = {pos.x(), pos.y(), window->width() - pos.x(), window->height() - pos.y()};
    static const char* const edges[] = {"alLeft", "alTop", "alRight", "alBottom"};
    int nearest = 0;
    for (int i = 1; i < 4; ++i) {
        if (distances[i] < distances[nearest])
            nearest = i;
    }
    const QString edge = QString::fromLatin1(edges[nearest]);
    // Dropping on the present edge neither changes the alignment nor emits PosChanged.
    if (edge == m_align)
        return;
    setAlign(edge);
    emit PosChanged();
}

void TSpeedBar::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        // The press only starts the drag; nothing moves until release.
        m_dragging = true;
        setCursor(Qt::SizeAllCursor);
    }
}

void TSpeedBar::mouseReleaseEvent(QMouseEvent* event)
{
    if (!m_dragging || event->button() != Qt::LeftButton)
        return;
    m_dragging = false;
    setCursor(Qt::ArrowCursor);
    // A release inside the bar is no drop; the point is turned into the parent's coordinates for
    // DropAt.
    if (!rect().contains(event->position().toPoint()))
        DropAt(mapToParent(event->position().toPoint()));
}

void TSpeedBar::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (!m_wallpaper.isNull())
        p.drawTiledPixmap(rect(), m_wallpaper);
    else
        p.fillRect(rect(), palette().color(QPalette::Button));
    // Raised inner and lowered outer bevel.
    const QRect outer = rect().adjusted(0, 0, -1, -1);
    p.setPen(palette().color(QPalette::Dark));
    p.drawLine(outer.topLeft(), outer.topRight());
    p.drawLine(outer.topLeft(), outer.bottomLeft());
    p.setPen(palette().color(QPalette::Light));
    p.drawLine(outer.bottomLeft(), outer.bottomRight());
    p.drawLine(outer.topRight(), outer.bottomRight());
    const QRect inner = outer.adjusted(1, 1, -1, -1);
    p.setPen(palette().color(QPalette::Light));
    p.drawLine(inner.topLeft(), inner.topRight());
    p.drawLine(inner.topLeft(), inner.bottomLeft());
    p.setPen(palette().color(QPalette::Mid));
    p.drawLine(inner.bottomLeft(), inner.bottomRight());
    p.drawLine(inner.topRight(), inner.bottomRight());
}

QMap<QString, QVariant> TSpeedBar::SaveLayout() const
{
    QMap<QString, QVariant> v;
    v.insert(QStringLiteral("Position"), m_align);
    // Width holds the thickness, height on a horizontal bar and width otherwise, as RestoreLayout
    // reads it back.
    v.insert(QStringLiteral("Width"), IsHorizontal() ? height() : width());
    v.insert(QStringLiteral("Version"), LayoutVersion);
    v.insert(QStringLiteral("PixelsPerInch"), logicalDpiX());
    v.insert(QStringLiteral("BtnWidth"), m_btnWidth);
    v.insert(QStringLiteral("BtnHeight"), m_btnHeight);
    v.insert(QStringLiteral("Count"), static_cast<int>(m_items.size()));
    for (int i = 0; i < m_items.size(); ++i) {
        const TSpeedItem* item = m_items[i];
        // Entries are numbered from 1 and hold "name,x,y" with the designed place, not the present
        // one.
        v.insert(QStringLiteral("Button%1").arg(i + 1),
                 QStringLiteral("%1,%2,%3").arg(item->objectName()).arg(item->DesignPos().x())
                     .arg(item->DesignPos().y()));
    }
    return v;
}

void TSpeedBar::RestoreLayout(const QMap<QString, QVariant>& values)
{
    const QString position = values.value(QStringLiteral("Position")).toString();
    static const QStringList edges{QStringLiteral("alLeft"), QStringLiteral("alTop"), QStringLiteral("alRight"),
                                   QStringLiteral("alBottom")};
    // An unknown or missing Position leaves the alignment as it is.
    if (edges.contains(position))
        setAlign(position);
    bool ok = false;
    const int thickness = values.value(QStringLiteral("Width")).toInt(&ok);
    // A missing, non-numeric or non-positive Width leaves the size as it is.
    if (ok && thickness > 0) {
        if (IsHorizontal())
            resize(width(), thickness);
        else
            resize(thickness, height());
    }
    const int count = values.value(QStringLiteral("Count")).toInt(&ok);
    // If the count differs from the items held, every item keeps its place.
    if (ok && count == m_items.size()) {
        for (int i = 0; i < count; ++i) {
            const QStringList parts = values.value(QStringLiteral("Button%1").arg(i + 1)).toString()
                                          .split(QLatin1Char(','));
            if (parts.size() != 3)
                continue;
            // Entries are matched by object name, not by order, and every item with that name
            // takes the place.
            for (TSpeedItem* item : std::as_const(m_items)) {
                if (item->objectName() == parts[0])
                    item->setDesignPos(QPoint(parts[1].toInt(), parts[2].toInt()));
            }
        }
    }
    // Items are placed and the layout invalidated even when no value was taken.
    placeItems();
    if (parentWidget() != nullptr && parentWidget()->layout() != nullptr)
        parentWidget()->layout()->invalidate();
}

} // namespace vcl
