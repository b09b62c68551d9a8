// Form passes: image indexes, action links and label stacking read from the form files' properties.
#include "formsetup.h"

#include "imagelist.h"

#include "vcl/rxlabel.h"
#include "vcl/speeditem.h"

#include <QAction>
#include <QWidget>

namespace formsetup {

void ApplyImageIndexes(QObject* root, const TImageList& images)
{
    // findChildren searches recursively, so actions of nested menus are reached too.
    const auto actions = root->findChildren<QAction*>();
    for (QAction* a : actions) {
        // isValid separates an absent property from index 0; an index outside the list gives an
        // empty icon.
        const QVariant index = a->property("ImageIndex");
        if (index.isValid())
            a->setIcon(images.Image(index.toInt()));
    }
    const auto items = root->findChildren<vcl::TSpeedItem*>();
    for (vcl::TSpeedItem* item : items) {
        const QVariant index = item->property("ImageIndex");
        if (index.isValid())
            item->setIcon(images.Image(index.toInt()));
    }
}

namespace {

// Copies the action's state once, then keeps enabled and checked in step through the changed
// signal.
void linkMenuItem(QAction* item, QAction* action)
{
    item->setIcon(action->icon());
    item->setEnabled(action->isEnabled());
    item->setCheckable(action->isCheckable());
    item->setChecked(action->isChecked());
    // The tab check keeps the shortcut from being appended twice when the text already carries
    // one.
    if (!action->shortcut().isEmpty() && !item->text().contains(QLatin1Char('\t')))
        item->setText(item->text() + QLatin1Char('\t') + action->shortcut().toString(QKeySequence::NativeText));
    // The item is the connection's context, so the link ends when the item is destroyed.
    QObject::connect(action, &QAction::changed, item, [item, action] {
        item->setEnabled(action->isEnabled());
        item->setChecked(action->isChecked());
    });
    // Triggers the action only while it is enabled.
    QObject::connect(item, &QAction::triggered, action, [action] {
        if (action->isEnabled())
            action->trigger();
    });
}

} // namespace

// Each unresolved link is reported as "itemName -> target".
QStringList LinkActions(QObject* root)
{
    QStringList missing;
    auto find = [root](const QString& name) {
        return root->findChild<QAction*>(name);
    };
    const auto items = root->findChildren<QAction*>();
    for (QAction* item : items) {
        const QString target = item->property("Action").toString();
        if (target.isEmpty())
            continue;
        if (QAction* action = find(target))
            linkMenuItem(item, action);
        else
            missing << item->objectName() + QLatin1String(" -> ") + target;
    }
    // Speed items take the action itself through setAction instead of being linked by hand.
    const auto speedItems = root->findChildren<vcl::TSpeedItem*>();
    for (vcl::TSpeedItem* item : speedItems) {
        const QString target = item->property("Action").toString();
        if (target.isEmpty())
            continue;
        if (QAction* action = find(target))
            item->setAction(action);
        else
            missing << item->objectName() + QLatin1String(" -> ") + target;
    }
    return missing;
}

void StackLabelsBeneath(QObject* root)
{
    // lower() puts each label first in its siblings' stacking order, beneath the others.
    for (vcl::TRxLabel* label : root->findChildren<vcl::TRxLabel*>())
        label->lower();
}

} // namespace formsetup
