// FindDialog: the word processor's find dialog ("Keresés"): finds the next place of a text after the
// selection, going on from the document's start at its end, and selects it; its match-case and
// whole-word boxes are the selection's find settings, shared with the Find object.
#pragma once

#include "word/documentmodel.h"

#include <QDialog>

#include <optional>
#include <utility>

class QCheckBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

namespace word {

struct FindSettings;

class FindDialog : public QDialog {
    Q_OBJECT
public:
    FindDialog(DocumentModel& document, FindSettings& find, QWidget* parent = nullptr);

    // The first match of `what` (Word's find codes allowed) starting at `from` or later, else the first
    // one from the document's start; nothing when the document holds none. Throws for an empty text.
    static std::optional<std::pair<int, int>> nextMatch(const DocumentModel& document, const QString& what, int from,
                                                        FindOptions options = {});

    // "Következő": selects the next match after the selection; says so when there is none.
    void findNext();

protected:
    // Selects the next match from `from`; false (and the status says why) when there is none.
    bool selectNextFrom(int from);
    // A button in the column at the right, named `name` for tests and scripts.
    QPushButton* addButton(const QString& caption, const QString& name);
    // A labelled text field in the next row of the fields.
    QLineEdit* addField(const QString& label, const QString& name);
    void setStatus(const QString& text);
    // The text to find; an empty one is refused with a message in the status line.
    bool haveFindText();
    // How the boxes say to compare.
    FindOptions options() const;

    DocumentModel& m_document;
    QLineEdit* m_findWhat = nullptr;

private:
    QCheckBox* addOption(const QString& caption, const QString& name, bool& setting);
    // Tab goes through the dialog as it is laid out: the fields from the top, the boxes below them,
    // then the buttons of the column at the right from the top.
    void orderTabs();

    FindSettings& m_find;
    QGridLayout* m_fields = nullptr;
    QVBoxLayout* m_options = nullptr;
    QVBoxLayout* m_buttons = nullptr;
    QLabel* m_status = nullptr;
    QPushButton* m_close = nullptr;
};

} // namespace word
