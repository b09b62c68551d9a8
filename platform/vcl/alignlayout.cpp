// TAlignLayout: docking by Align and stretching by Anchors for the children of one container.
#include "vcl/alignlayout.h"

#include <QEvent>
#include <QVariant>
#include <QWidget>
#include <QWidgetItem>

namespace vcl {

namespace {

// An absent Align reads as the empty string, which means the control is placed by its anchors.
QString alignOf(const QWidget* w)
{
    return w->property("Align").toString();
}

bool hasPlacementProperties(const QWidget* w)
{
    return w->property("Align").isValid() || w->property("Anchors").isValid();
}

int anchorsOf(const QWidget* w)
{
    const QVariant prop = w->property("Anchors");
    // Without an Anchors property a control keeps its left and top distances, as if anchored
    // akLeft and akTop.
    return prop.isValid() ? TAlignLayout::ParseAnchors(prop.toString()) : (akLeft | akTop);
}

// A control's span in one direction, and how it follows the container there.
struct Span {
    int low = 0;       // left or top
    int high = 0;      // one past right or bottom
    bool lowMoves = false;  // anchored at the far edge only
    bool highMoves = false; // anchored at the far edge
    int minimum = 0;   // the least length it can be given
};

int minimumLength(const QWidget* w, bool vertical)
{
    // The length is the largest of the explicit minimum, the size hint's minimum and, for a
    // container with its own TAlignLayout, that layout's WholeSize. Nested layouts pass their
    // needs upward this way.
    const QSize hint = w->minimumSizeHint();
    int length = vertical ? w->minimumHeight() : w->minimumWidth();
    if (hint.isValid())
        length = qMax(length, vertical ? hint.height() : hint.width());
    if (const auto* inner = qobject_cast<const TAlignLayout*>(w->layout())) {
        const QSize whole = inner->WholeSize();
        length = qMax(length, vertical ? whole.height() : whole.width());
    }
    return length;
}

} // namespace

// Every direct non-window child already present is taken over, and its present geometry is
// recorded against the container's present size as its reference.
TAlignLayout::TAlignLayout(QWidget* container) : QLayout(container)
{
    setContentsMargins(0, 0, 0, 0);
    setSizeConstraint(QLayout::SetNoConstraint);
    m_size = container->size();
    const auto children = container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QWidget* child : children) {
        if (child->isWindow())
            continue;
        addWidget(child);
        track(child);
    }
}

TAlignLayout::~TAlignLayout()
{
    // The layout owns its items, and deleting them leaves the widgets in place.
    qDeleteAll(m_items);
}

void TAlignLayout::ApplyTo(QWidget* root)
{
    // This walks the root and all its descendants and leaves alone any widget that already has a
    // layout. One child with Align or Anchors is enough to give a container a TAlignLayout.
    QList<QWidget*> containers{root};
    containers += root->findChildren<QWidget*>();
    for (QWidget* w : containers) {
        if (w->layout() != nullptr)
            continue;
        const auto children = w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        for (QWidget* child : children) {
            if (hasPlacementProperties(child)) {
                // QLayout(container) installs the new layout on the container; a layout for a
                // container later in the list does not change the list.
                new TAlignLayout(w);
                break;
            }
        }
    }
}

int TAlignLayout::ParseAnchors(const QString& text)
{
    int anchors = 0;
    // Parts are split on commas and trimmed, and unknown names are ignored: "akLeft, akFoo" gives
    // akLeft alone, and "" gives 0, no anchors at all.
    const auto parts = text.split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (const QString& raw : parts) {
        const QString part = raw.trimmed();
        if (part == QLatin1String("akLeft"))
            anchors |= akLeft;
        else if (part == QLatin1String("akTop"))
            anchors |= akTop;
        else if (part == QLatin1String("akRight"))
            anchors |= akRight;
        else if (part == QLatin1String("akBottom"))
            anchors |= akBottom;
    }
    return anchors;
}

void TAlignLayout::track(QWidget* child)
{
    // The reference is what later sizes are measured against; nothing has been applied yet.
    m_placements.insert(child, Placement{child->geometry(), m_size, std::nullopt});
    // The filter lets the layout see moves and resizes that the program makes itself (see
    // eventFilter).
    child->installEventFilter(this);
}

void TAlignLayout::addItem(QLayoutItem* item)
{
    m_items.append(item);
}

QLayoutItem* TAlignLayout::itemAt(int index) const
{
    // value returns nullptr past the end, which ends QLayout's walk over the items.
    return m_items.value(index, nullptr);
}

QLayoutItem* TAlignLayout::takeAt(int index)
{
    if (index < 0 || index >= m_items.size())
        return nullptr;
    QLayoutItem* item = m_items.takeAt(index);
    // A removed item's widget is no longer tracked, so it stops following its anchors.
    if (QWidget* w = item->widget()) {
        w->removeEventFilter(this);
        m_placements.remove(w);
    }
    return item;
}

int TAlignLayout::count() const
{
    return static_cast<int>(m_items.size());
}

QSize TAlignLayout::sizeHint() const
{
    // Before the container has a valid size, the hint falls back to 100 by 100.
    return m_size.isValid() ? m_size : QSize(100, 100);
}

QSize TAlignLayout::minimumSize() const
{
    // This is zero so that the layout never stops its container from shrinking; WholeSize reports
    // the real need.
    return QSize(0, 0);
}

QSize TAlignLayout::WholeSize() const
{
    return QSize(wholeExtent(false), wholeExtent(true));
}

int TAlignLayout::wholeExtent(bool vertical) const
{
    // The result is the least length in one direction that keeps each visible anchored control at
    // its minimum and clear of its neighbours. Docked controls are not counted.
    const int size = vertical ? m_size.height() : m_size.width();
    const int lowAnchor = vertical ? akTop : akLeft;
    const int highAnchor = vertical ? akBottom : akRight;
    QList<Span> spans;
    QList<QRect> rects;
    for (QLayoutItem* item : m_items) {
        QWidget* w = item->widget();
        if (w == nullptr || w->isHidden() || !alignOf(w).isEmpty() || !m_placements.contains(w))
            continue;
        // Each control is measured where it sits at the present size.
        const QRect r = anchored(w, m_placements.value(w), m_size);
        const int anchors = anchorsOf(w);
        Span span;
        span.low = vertical ? r.top() : r.left();
        span.high = span.low + (vertical ? r.height() : r.width());
        span.highMoves = (anchors & highAnchor) != 0;
        // A control anchored at the far edge only moves with that edge; one anchored at both edges
        // stretches (highMoves without lowMoves).
        span.lowMoves = span.highMoves && (anchors & lowAnchor) == 0;
        span.minimum = minimumLength(w, vertical);
        spans.append(span);
        rects.append(r);
    }
    if (spans.isEmpty())
        return 0;
    // The margins are the smallest distances from the near and far edges to any control, and they
    // are kept as the container shrinks.
    int lowMargin = size;
    int highMargin = size;
    for (const Span& s : std::as_const(spans)) {
        lowMargin = qMin(lowMargin, s.low);
        highMargin = qMin(highMargin, size - s.high);
    }
    lowMargin = qMax(0, lowMargin);
    highMargin = qMax(0, highMargin);
    // The most the container may shrink from its present size: each bound below is one control's or one
    // pair's.
    int shrink = size;
    for (int i = 0; i < spans.size(); ++i) {
        const Span& s = spans[i];
        // A moving control may go back until it meets the near margin, and a staying one until the
        // far margin reaches it. A stretching one may lose length down to its minimum: at size
        // 200, a span 10..150 with minimum 40 allows 100.
        if (s.lowMoves)
            shrink = qMin(shrink, s.low - lowMargin);
        else if (!s.highMoves)
            shrink = qMin(shrink, size - highMargin - s.high);
        else
            shrink = qMin(shrink, s.high - s.low - s.minimum);
        for (int j = 0; j < spans.size(); ++j) {
            const Span& t = spans[j];
            // A control whose far side stays, beside one that comes nearer as the container shrinks.
            const bool across = vertical ? rects[i].right() >= rects[j].left() && rects[j].right() >= rects[i].left()
                                         : rects[i].bottom() >= rects[j].top() && rects[j].bottom() >= rects[i].top();
            // A staying control that ends before a moving one overlapping it crosswise bounds the
            // shrink by their gap: one ending at 80 and one starting at 120 allow 40.
            if (i != j && across && !s.highMoves && t.lowMoves && s.high <= t.low)
                shrink = qMin(shrink, t.low - s.high);
        }
    }
    // A negative bound, from a control already under its minimum or past a margin, means no
    // shrink, so the result stays between 0 and the present size.
    return qMax(0, size - qMax(0, shrink));
}

QRect TAlignLayout::anchored(QWidget* child, const Placement& p, const QSize& size) const
{
    // dw and dh are how much the container has grown since the reference. A control anchored at
    // both sides stretches, never below 0; one anchored at the far side only moves; any other
    // stays. For example, from a width of 300 to 350 with akRight only, the control moves 50
    // right.
    const int anchors = anchorsOf(child);
    const int dw = size.width() - p.referenceSize.width();
    const int dh = size.height() - p.referenceSize.height();
    QRect r = p.reference;
    if ((anchors & akRight) != 0) {
        if ((anchors & akLeft) != 0)
            r.setWidth(qMax(0, r.width() + dw));
        else
            r.moveLeft(r.left() + dw);
    }
    if ((anchors & akBottom) != 0) {
        if ((anchors & akTop) != 0)
            r.setHeight(qMax(0, r.height() + dh));
        else
            r.moveTop(r.top() + dh);
    }
    return r;
}

void TAlignLayout::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    // A hidden control's move or resize may not have sent its event yet: compare with what was given.
    for (auto it = m_placements.begin(); it != m_placements.end(); ++it) {
        // A geometry that differs from what the layout last gave (or from the reference before
        // anything was given) was set by the program. It becomes the new reference at the old
        // container size.
        if (it.key()->geometry() != it->applied.value_or(it->reference)) {
            it->reference = it.key()->geometry();
            it->referenceSize = m_size;
            it->applied = it->reference;
        }
    }
    // m_size changes only after the references above were taken at the old size.
    m_size = rect.size();
    QRect free = rect;
    // While this flag is set, eventFilter ignores the moves and resizes that placing causes.
    m_applying = true;
    // What the control took is kept, so that Qt's bounding of it never counts as the program's move.
    auto place = [this](QWidget* w, const QRect& r) {
        if (w->geometry() != r)
            w->setGeometry(r);
        m_placements[w].applied = w->geometry();
    };
    // Docking goes in the order alTop, alBottom, alLeft, alRight, alClient, each control cutting
    // its strip from what is left. Top and bottom strips therefore span the full width, and left
    // and right strips only the height between them.
    static const char* const order[] = {"alTop", "alBottom", "alLeft", "alRight", "alClient"};
    for (const char* kind : order) {
        const QString align = QString::fromLatin1(kind);
        for (QLayoutItem* item : std::as_const(m_items)) {
            QWidget* w = item->widget();
            if (w == nullptr || w->isHidden() || alignOf(w) != align)
                continue;
            if (align == QLatin1String("alTop")) {
                place(w, QRect(free.left(), free.top(), free.width(), w->height()));
                // A docked control keeps its own height (or width) and takes only the free extent
                // crosswise.
                free.setTop(free.top() + w->height());
            } else if (align == QLatin1String("alBottom")) {
                place(w, QRect(free.left(), free.bottom() + 1 - w->height(), free.width(), w->height()));
                free.setBottom(free.bottom() - w->height());
            } else if (align == QLatin1String("alLeft")) {
                place(w, QRect(free.left(), free.top(), w->width(), free.height()));
                free.setLeft(free.left() + w->width());
            } else if (align == QLatin1String("alRight")) {
                place(w, QRect(free.right() + 1 - w->width(), free.top(), w->width(), free.height()));
                free.setRight(free.right() - w->width());
            } else {
                // Each alClient control gets the whole remaining rectangle, clamped at zero size.
                place(w, QRect(free.topLeft(), QSize(qMax(0, free.width()), qMax(0, free.height()))));
            }
        }
    }
    // Anchored controls, hidden ones included, are placed after docking from their reference and
    // the new size; the free rectangle does not limit them.
    for (QLayoutItem* item : std::as_const(m_items)) {
        QWidget* w = item->widget();
        if (w == nullptr || !alignOf(w).isEmpty())
            continue;
        place(w, anchored(w, m_placements[w], m_size));
    }
    m_applying = false;
}

bool TAlignLayout::eventFilter(QObject* watched, QEvent* event)
{
    // Only moves and resizes made outside setGeometry, leaving a geometry other than the applied
    // one, count as the program's own.
    if (!m_applying && (event->type() == QEvent::Move || event->type() == QEvent::Resize)) {
        auto* w = qobject_cast<QWidget*>(watched);
        auto it = w != nullptr ? m_placements.find(w) : m_placements.end();
        if (it != m_placements.end() && w->geometry() != it->applied) {
            // The program moved or sized the control itself: its distances start anew from here.
            it->reference = w->geometry();
            it->referenceSize = m_size;
            it->applied = w->geometry();
            // A docked control's new size changes the strips of the others, so the layout is
            // redone; an anchored control needs only its new reference.
            if (!alignOf(w).isEmpty())
                invalidate();
        }
    }
    return QLayout::eventFilter(watched, event);
}

} // namespace vcl
