// TSpeedBar: a tool bar docked at one edge of its window that the user may drag to another edge; its items
// stand at designed places, and its side, thickness and item places can be kept between runs.
#pragma once

#include <QList>
#include <QMap>
#include <QPixmap>
#include <QString>
#include <QVariant>
#include <QWidget>

namespace vcl {

class TSpeedItem;

class TSpeedBar : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString Align READ Align WRITE setAlign)
    Q_PROPERTY(int BtnWidth READ BtnWidth WRITE setBtnWidth)
    Q_PROPERTY(int BtnHeight READ BtnHeight WRITE setBtnHeight)
public:
    // Layout values written by SaveLayout beside the item places.
    static constexpr int LayoutVersion = 1;

    explicit TSpeedBar(QWidget* parent = nullptr);

    // "alLeft", "alTop", "alRight" or "alBottom"; the window's align layout docks the bar there.
    QString Align() const { return m_align; }
    void setAlign(const QString& align);
    bool IsHorizontal() const;
    int BtnWidth() const { return m_btnWidth; }
    void setBtnWidth(int w) { m_btnWidth = w; }
    int BtnHeight() const { return m_btnHeight; }
    void setBtnHeight(int h) { m_btnHeight = h; }

    // The picture that tiles the bar's background.
    void setWallpaper(const QPixmap& picture);
    QPixmap Wallpaper() const { return m_wallpaper; }

    // The items in the order they were added; each keeps its present place as the designed one.
    QList<TSpeedItem*> Items() const { return m_items; }
    void AddItem(TSpeedItem* item);
    // Adds every speed item among the bar's children that is not an item yet, in child order.
    void CollectItems();

    // Docks the bar at the window edge nearest to `posInWindow` (a point in the parent's coordinates),
    // as a drop by the user does; emits PosChanged when the edge changes.
    void DropAt(const QPoint& posInWindow);

    // Values to keep: Position, Width, Version, PixelsPerInch, BtnWidth, BtnHeight, Count, Button1..N.
    QMap<QString, QVariant> SaveLayout() const;
    // Restores side and thickness; the item places only when "Count" is present and fits the items.
    void RestoreLayout(const QMap<QString, QVariant>& values);

signals:
    // The user dropped the bar at another edge (OnPosChanged).
    void PosChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void placeItems();

    QString m_align = QStringLiteral("alRight");
    int m_btnWidth = 24;
    int m_btnHeight = 24;
    QPixmap m_wallpaper;
    QList<TSpeedItem*> m_items;
    bool m_dragging = false;
};

} // namespace vcl
