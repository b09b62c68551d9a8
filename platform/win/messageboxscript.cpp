// The scripted test form of the modal boxes.
#include "win/messageboxscript.h"

namespace win {

namespace {

QString describe(const BoxRequest& request)
{
    return QStringLiteral("%1 box, caption \"%2\", text \"%3\", flags 0x%4")
        .arg(request.kind == BoxKind::About ? QStringLiteral("about") : QStringLiteral("message"), request.caption,
             request.text, QString::number(request.flags, 16));
}

} // namespace

// Becomes the box presenter for its own lifetime; the destructor restores the presenter it
// replaced.
MessageBoxScript::MessageBoxScript() : m_previous(setBoxPresenter(this))
{
}

MessageBoxScript::~MessageBoxScript()
{
    setBoxPresenter(m_previous);
}

MessageBoxScript& MessageBoxScript::answer(int id)
{
    // A fixed answer, whatever the box asks.
    m_answers.push_back([id](const BoxRequest&) { return id; });
    return *this;
}

MessageBoxScript& MessageBoxScript::answerWith(Responder responder)
{
    m_answers.push_back(std::move(responder));
    return *this;
}

QStringList MessageBoxScript::problems() const
{
    QStringList all = m_problems;
    // Answers left unused at the end are also reported as a problem.
    if (!m_answers.empty())
        all << QStringLiteral("%1 scripted answer(s) never used").arg(m_answers.size());
    return all;
}

int MessageBoxScript::present(const BoxRequest& request)
{
    // Every request is recorded, unexpected ones included.
    m_boxes.push_back(request);
    // An About box is checked as a box with OK alone.
    const UINT flags = request.kind == BoxKind::About ? MB_OK : request.flags;
    if (m_answers.empty()) {
        m_problems << QStringLiteral("unexpected %1").arg(describe(request));
        // With nothing scripted, the box answers as if it were closed without choosing, and the
        // surprise is recorded.
        return dismissAnswerOf(flags);
    }
    // Answers are used in the order they were scripted, one for each box.
    const Responder responder = std::move(m_answers.front());
    m_answers.pop_front();
    const int id = responder(request);
    // An answer that is not one of the box's buttons is rejected. For example, IDCANCEL for an
    // MB_YESNO box records a problem and returns IDNO.
    if (!buttonsOf(flags).contains(id)) {
        m_problems << QStringLiteral("answer %1 is no button of the %2").arg(id).arg(describe(request));
        return dismissAnswerOf(flags);
    }
    return id;
}

} // namespace win
