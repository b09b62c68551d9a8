// The test form of the modal boxes: records every box asked for and plays back scripted answers. A box
// with no answer left is recorded as unexpected and answered as if dismissed, so a test sees it.
#pragma once

#include "win/messagebox.h"

#include <QStringList>

#include <deque>
#include <functional>
#include <vector>

namespace win {

// Installed for its scope (nested scripts stack); use one per test:
//     win::MessageBoxScript boxes;
//     boxes.answer(win::IDYES);
//     ... run the code ...
//     EXPECT_TRUE(boxes.problems().isEmpty()) << boxes.problems().join('\n').toStdString();
//     EXPECT_EQ(boxes.boxes().at(0).text, "...");
class MessageBoxScript : public BoxPresenter {
public:
    using Responder = std::function<int(const BoxRequest&)>;

    MessageBoxScript();
    ~MessageBoxScript() override;
    MessageBoxScript(const MessageBoxScript&) = delete;
    MessageBoxScript& operator=(const MessageBoxScript&) = delete;

    // The next box is answered with `id` (for an About box: IDOK).
    MessageBoxScript& answer(int id);
    // The next box is answered by `responder`, which runs while the box "shows" (the program waits).
    MessageBoxScript& answerWith(Responder responder);

    // Every box asked for so far, in order.
    const std::vector<BoxRequest>& boxes() const { return m_boxes; }
    // What went wrong: unexpected boxes, answers that are no button of their box, answers never used.
    QStringList problems() const;
    // Scripted answers not used yet.
    int pendingAnswers() const { return static_cast<int>(m_answers.size()); }

    int present(const BoxRequest& request) override;

private:
    std::deque<Responder> m_answers;
    std::vector<BoxRequest> m_boxes;
    QStringList m_problems;
    BoxPresenter* m_previous = nullptr;
};

} // namespace win
