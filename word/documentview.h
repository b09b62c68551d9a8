// The in-place view of a document for the document panel: its own small tool bar (bold, italic,
// undo), a ruler and the editing surface, all following the model's window settings.
#pragma once

#include <QWidget>

#include <memory>

class QAction;
class QToolBar;

namespace word {

class DocumentEditor;
class DocumentModel;
class Ruler;

class DocumentView : public QWidget {
    Q_OBJECT
public:
    explicit DocumentView(std::shared_ptr<DocumentModel> model, QWidget* parent = nullptr);
    ~DocumentView() override;

    // The document shown.
    DocumentModel& model() const { return *m_model; }
    // The editing surface (a QTextEdit on the model's document).
    DocumentEditor* editor() const { return m_editor; }
    Ruler* ruler() const { return m_ruler; }
    // The view's own tool bar, which the hosting browser shows or hides.
    void setToolbarVisible(bool visible);
    bool isToolbarVisible() const;
    QToolBar* toolbar() const { return m_toolbar; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void applyViewSettings();
    void toggleBold();
    void toggleItalic();

    std::shared_ptr<DocumentModel> m_model;
    QToolBar* m_toolbar = nullptr;
    Ruler* m_ruler = nullptr;
    DocumentEditor* m_editor = nullptr;
};

} // namespace word
