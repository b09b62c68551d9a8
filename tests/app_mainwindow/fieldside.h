// Whether every control of the main window's field side is whole: in view in the scroll box, inside the
// panel that holds it, no smaller than it can be drawn (or than it was designed), and clear of every
// control it is clear of at the designed size.
#pragma once

#include "tform1.h"

#include "vcl/alignlayout.h"

#include <QScrollArea>
#include <QSet>
#include <QWidget>

#include <map>
#include <string>

namespace fieldside {

struct Control {
    const QWidget* widget;
    QRect rect; // in the field side's coordinates
};

// The shown controls of the field side, panels and what they hold, by object name.
inline std::map<QString, Control> Controls(const TForm1& f)
{
    std::map<QString, Control> out;
    const auto widgets = f.ScrollBox1Contents->findChildren<QWidget*>();
    for (const QWidget* w : widgets) {
        if (w->objectName().isEmpty() || !w->isVisibleTo(f.ScrollBox1Contents))
            continue;
        // A control's own parts are its own; a panel's controls count.
        if (w->parentWidget() != f.ScrollBox1Contents
            && qobject_cast<const vcl::TAlignLayout*>(w->parentWidget()->layout()) == nullptr)
            continue;
        out.emplace(w->objectName(), Control{w, QRect(w->mapTo(f.ScrollBox1Contents, QPoint(0, 0)), w->size())});
    }
    return out;
}

// The pairs of controls that overlap, named "first/second", where neither holds the other.
inline QSet<QString> Overlaps(const std::map<QString, Control>& controls)
{
    QSet<QString> out;
    for (auto a = controls.cbegin(); a != controls.cend(); ++a) {
        for (auto b = std::next(a); b != controls.cend(); ++b) {
            if (a->second.widget->isAncestorOf(b->second.widget) || b->second.widget->isAncestorOf(a->second.widget))
                continue;
            if (a->second.rect.intersects(b->second.rect))
                out.insert(a->first + QLatin1Char('/') + b->first);
        }
    }
    return out;
}

// A line for each control that is not whole in `f` as it stands now; `designed` are the controls as they
// stand at the designed size.
inline std::string Faults(const TForm1& f, const std::map<QString, Control>& designed)
{
    std::string text;
    const std::map<QString, Control> now = Controls(f);
    const QRect view(f.ScrollBox1Contents->mapFrom(f.ScrollBox1->viewport(), QPoint(0, 0)),
                     f.ScrollBox1->viewport()->size());
    auto show = [](const QRect& r) {
        return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toStdString();
    };
    for (const auto& [name, d] : designed) {
        const auto it = now.find(name);
        if (it == now.end()) {
            text += "\n  " + name.toStdString() + ": not shown";
            continue;
        }
        const Control& c = it->second;
        const QWidget* parent = c.widget->parentWidget();
        const QRect holder = parent == f.ScrollBox1Contents
                                 ? view
                                 : QRect(parent->mapTo(f.ScrollBox1Contents, QPoint(0, 0)), parent->size());
        if (!holder.contains(c.rect))
            text += "\n  " + name.toStdString() + ": " + show(c.rect) + " is not inside " + show(holder);
        const QSize hint = c.widget->minimumSizeHint();
        const QSize least = hint.isValid() ? hint.boundedTo(d.rect.size()) : QSize(0, 0);
        if (c.rect.width() < least.width() || c.rect.height() < least.height())
            text += "\n  " + name.toStdString() + ": " + show(c.rect) + " is smaller than it can be drawn";
    }
    const QSet<QString> before = Overlaps(designed);
    const auto after = Overlaps(now);
    for (const QString& pair : after) {
        if (!before.contains(pair))
            text += "\n  " + pair.toStdString() + " overlap";
    }
    return text;
}

} // namespace fieldside
