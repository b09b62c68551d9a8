// The passes that turn the form files' own properties into behaviour after setupUi: image indexes, action
// links of menu items and speed items, label stacking (pixel font heights are vcl::ApplyFontHeights).
#pragma once

#include <QStringList>

class QObject;
class TImageList;

namespace formsetup {

// Every action and speed item under `root` with an "ImageIndex" property gets that image of `images`.
void ApplyImageIndexes(QObject* root, const TImageList& images);
// Every action and speed item under `root` with an "Action" property is linked to the action of that
// name: it follows the action's enabled and checked state and executes it when chosen; a menu item shows
// the action's shortcut. Returns the names of the links that found no such action.
QStringList LinkActions(QObject* root);
// Every label under `root` goes beneath its sibling controls: labels are drawn on their parent's surface,
// so a control placed over one covers it.
void StackLabelsBeneath(QObject* root);

} // namespace formsetup
