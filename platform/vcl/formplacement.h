// TFormPlacement: keeps a window's position and state, and the layout of its speed bars, per user in the
// registry under HKEY_CURRENT_USER\<IniFileName>.
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

class QWidget;

namespace vcl {

class TNormalPlacement;
class TSpeedBar;

// Puts `form`, its frame included, in the middle of its screen; a form larger than the screen keeps
// its top left corner on the screen.
void CentreOnScreen(QWidget* form);

// Layout under the root: subkey "<form class>" with "WindowState" (0 normal, 1 minimised, 2 maximised),
// "Left", "Top", "Width", "Height"; subkey "<form class><bar name>" with the speed bar's values.
class TFormPlacement : public QObject {
    Q_OBJECT
public:
    // Kept for `form`, whose class name names its subkeys.
    explicit TFormPlacement(QWidget* form);

    // The root below HKEY_CURRENT_USER.
    QString IniFileName;
    bool UseRegistry = true;

    // A speed bar whose IniStorage this is.
    void AddSpeedBar(TSpeedBar* bar);
    // The subkey of the form's own values, and that of a bar.
    QString FormSection() const;
    QString BarSection(const TSpeedBar* bar) const;

    // Gives the window its stored position and state, and the bars their stored layout. With no
    // position stored, a window whose "Position" property is "poScreenCenter" is centred on the screen.
    void RestoreFormPlacement();
    // Stores the window's position and state and the bars' layout; for a maximised or minimised window,
    // the normal position and size the user last saw it in.
    void SaveFormPlacement();

private:
    QPointer<QWidget> m_form;
    TNormalPlacement* m_normal;
    QList<QPointer<TSpeedBar>> m_bars;
};

} // namespace vcl
