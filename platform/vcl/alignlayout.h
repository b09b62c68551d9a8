// TAlignLayout: places the children of a container as the framework's Align and Anchors do.
#pragma once

#include <QHash>
#include <QLayout>
#include <QList>
#include <QPointer>
#include <QRect>
#include <QSize>

#include <optional>

namespace vcl {

// Anchor edges of a control that is not aligned; a listed edge keeps its distance to the container's edge.
enum TAnchor { akLeft = 1, akTop = 2, akRight = 4, akBottom = 8 };

// Lays out every direct child widget of its container: children with the "Align" property ("alTop",
// "alBottom", "alLeft", "alRight", "alClient") are docked in that order of kinds and, within a kind, in
// child order; the others keep their rectangles, moved and stretched by their "Anchors" property (a text
// such as "akLeft,akTop"; no property means left and top). A control moved or resized by the program
// keeps its new distances from then on. Every place is computed from the designed (or program-set)
// rectangle and the container's present size, so any sequence of resizes ends where a layout made at that
// size at once would.
class TAlignLayout : public QLayout {
    Q_OBJECT
public:
    // Takes over `container`, whose present size and its children's present rectangles count as designed.
    explicit TAlignLayout(QWidget* container);
    ~TAlignLayout() override;

    // Sets a TAlignLayout on every widget under `root` (itself included) that has children with "Align"
    // or "Anchors" properties.
    static void ApplyTo(QWidget* root);
    // The anchors named in a text such as "akLeft,akRight,akBottom".
    static int ParseAnchors(const QString& text);

    // The smallest container size at which every shown anchored control stays whole: inside the container,
    // at least as far from its edges as the nearest control is now, no smaller than its own minimum (for a
    // container, what its own align layout needs), and clear of every control it is clear of now. Docked
    // controls are not counted. Each direction is taken on its own.
    QSize WholeSize() const;

    void addItem(QLayoutItem* item) override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    int count() const override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect& rect) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Placement {
        QRect reference;       // the rectangle at the container size `referenceSize`
        QSize referenceSize;
        // The rectangle the control took when the layout last placed it (Qt may have bounded it by the
        // control's minimum or maximum size); empty before the first placement. A rectangle of no width
        // or height is a placement too.
        std::optional<QRect> applied;
    };
    void track(QWidget* child);
    QRect anchored(QWidget* child, const Placement& p, const QSize& size) const;
    // WholeSize in one direction: the width, or with `vertical` the height.
    int wholeExtent(bool vertical) const;

    QList<QLayoutItem*> m_items;
    QHash<QWidget*, Placement> m_placements;
    QSize m_size;
    bool m_applying = false;
};

} // namespace vcl
