// GoToDialog: the word processor's go-to dialog ("Ugrás"): selects a bookmark by its name or puts the
// caret at the start of a paragraph by its number.
#pragma once

#include <QDialog>

class QComboBox;
class QLabel;

namespace word {

class DocumentModel;

class GoToDialog : public QDialog {
    Q_OBJECT
public:
    // What the dialog goes to; the order of the "Ugrás ide:" list.
    enum Target { Bookmark = 0, Paragraph = 1 };

    explicit GoToDialog(DocumentModel& document, QWidget* parent = nullptr);

    // "Ugrás": goes to the bookmark or paragraph named in the second field; the status says why not.
    void goTo();

private:
    void targetChanged(int target);
    void goToBookmark(const QString& name);
    void goToParagraph(const QString& number);

    DocumentModel& m_document;
    QComboBox* m_target = nullptr;
    QLabel* m_whereLabel = nullptr;
    QComboBox* m_where = nullptr;
    QLabel* m_status = nullptr;
};

} // namespace word
