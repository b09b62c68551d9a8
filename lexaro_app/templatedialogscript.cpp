// The scripted test form of the template dialog.
#include "templatedialogscript.h"

#include "templatedialogwindow.h"

#include "vcl/checklistbox.h"

#include <QLineEdit>

namespace {

// Looks the panel, list and counter boxes up by the object names the template dialog gives them;
// any not found gives a hidden panel, no entries or empty counter texts.
TemplateDialogShown Record(const TemplateDialogWindow& window)
{
    TemplateDialogShown shown;
    shown.title = window.windowTitle();
    shown.folder = window.Folder();
    shown.fileName = window.ControlText(TemplateDialogWindow::edt1);
    shown.filterIndex = window.SelectedFilterIndex();
    const QWidget* panel = window.Handle()->findChild<QWidget*>(QStringLiteral("Panel1"));
    // isHidden rather than isVisible: the window is never shown, so only an explicit hide tells
    // the panel's state.
    shown.panelVisible = panel != nullptr && !panel->isHidden();
    if (const auto* list = window.Handle()->findChild<vcl::TRxCheckListBox*>(QStringLiteral("lista1"))) {
        shown.entries = list->Items();
        for (int i = 0; i < list->Count(); ++i)
            shown.marks << list->Checked(i);
    }
    for (const char* name : {"edit1", "edit2", "edit3"}) {
        const auto* box = window.Handle()->findChild<QLineEdit*>(QString::fromLatin1(name));
        shown.counters << (box ? box->text() : QString());
    }
    return shown;
}

} // namespace

// Installs itself and keeps the presenter it replaced; the destructor puts that one back, so
// nested scripts end in reverse order.
TemplateDialogScript::TemplateDialogScript() : m_previous(setTemplateDialogPresenter(this))
{
}

TemplateDialogScript::~TemplateDialogScript()
{
    setTemplateDialogPresenter(m_previous);
}

TemplateDialogScript& TemplateDialogScript::choose(const QString& fileName, Steps steps)
{
    m_scripts.push_back(Script{true, fileName, std::move(steps)});
    return *this;
}

TemplateDialogScript& TemplateDialogScript::cancel(Steps steps)
{
    m_scripts.push_back(Script{false, QString(), std::move(steps)});
    return *this;
}

QStringList TemplateDialogScript::problems() const
{
    QStringList all = m_problems;
    if (!m_scripts.empty())
        all << QStringLiteral("%1 scripted template dialog run(s) never used").arg(m_scripts.size());
    return all;
}

int TemplateDialogScript::run(TemplateDialogWindow& window)
{
    // InitDone comes first, so the record shows the state after DoShow and the first folder
    // change.
    window.InitDone();
    m_shown.push_back(Record(window));
    if (m_scripts.empty()) {
        m_problems << QStringLiteral("unexpected template dialog \"%1\"").arg(window.windowTitle());
        return QDialog::Rejected;
    }
    const Script script = m_scripts.front();
    m_scripts.pop_front();
    if (script.steps)
        script.steps(window);
    if (!script.confirm)
        return QDialog::Rejected;
    // The filter is read after the steps, so a step that switches filters decides the filter
    // chosen.
    window.Choose(script.fileName, window.SelectedFilterIndex());
    return QDialog::Accepted;
}
