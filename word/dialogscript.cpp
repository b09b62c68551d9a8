// The scripted dialog runner of the tests.
#include "word/dialogscript.h"

#include <QDialog>

namespace word {

// Installing itself keeps the runner it replaces, so nested scripts stack and the destructor puts
// the outer one back.
DialogScript::DialogScript() : m_previous(DialogRunner::install(this)) {}

DialogScript::~DialogScript()
{
    DialogRunner::install(m_previous);
}

DialogScript& DialogScript::then(Step step)
{
    m_steps.push_back(std::move(step));
    return *this;
}

QStringList DialogScript::problems() const
{
    QStringList out = m_problems;
    if (!m_steps.empty())
        out << QStringLiteral("%1 scripted dialog step(s) never used").arg(m_steps.size());
    return out;
}

int DialogScript::run(QDialog& dialog)
{
    m_titles << dialog.windowTitle();
    // Preset so that a step that leaves the dialog open, or a dialog with no step, yields
    // Rejected.
    dialog.setResult(QDialog::Rejected);
    if (m_steps.empty()) {
        m_problems << QStringLiteral("unexpected dialog \"%1\"").arg(dialog.windowTitle());
        return QDialog::Rejected;
    }
    // Taken off the queue before it runs, so a dialog the step opens itself gets the following
    // step.
    const Step step = std::move(m_steps.front());
    m_steps.pop_front();
    step(dialog);
    if (dialog.isVisible())
        dialog.reject();
    return dialog.result();
}

} // namespace word
