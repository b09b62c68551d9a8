// The editing surface of a document view: a QTextEdit on the model's QTextDocument whose selection is
// the model's, whose clipboard carries bookmarks and whose edits follow the model's bookmark rules.
#pragma once

#include <QImage>
#include <QTextEdit>
#include <QTimer>

#include <optional>
#include <utility>

namespace word {

class DocumentModel;

class DocumentEditor : public QTextEdit {
    Q_OBJECT
public:
    explicit DocumentEditor(DocumentModel& model, QWidget* parent = nullptr);
    // Scales the text: fonts, indents and tab stops are laid out for a device of zoomed resolution, at
    // the next turn of the event loop and only when the zoom differs from the one laid out then.
    void setZoom(int percent);
    // The height of the pages the text is laid out in (see keepLayoutPaged).
    static constexpr double LayoutPageHeight = 8'000'000;
    // Draws paragraph marks, spaces, tabs and section breaks.
    void setShowAll(bool on);

protected:
    QMimeData* createMimeDataFromSelection() const override;
    void insertFromMimeData(const QMimeData* source) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private Q_SLOTS:
    // The text engine asks for the caret to be scrolled into view.
    void revealRequested(const QRectF& rect);

private:
    void bindDocument();
    void layOutForZoom();
    // Lays the text out again, lazily, in pages of LayoutPageHeight.
    void keepLayoutPaged();
    // The model's selection into the view; `revealNow` false shows it only once it rests (see revealRequested).
    void takeSelectionFromModel(bool revealNow = true);
    void hookReveal();
    void giveSelectionToModel();
    // Where a key may remove text, as [start, end] (start > end: nowhere).
    std::pair<int, int> removedByKey(const QKeyEvent* event) const;
    void cutToClipboard();
    void deleteSelection();
    // Drags the selection; moved out of the view, it goes as with Delete.
    void dragSelection();
    // A format set at the caret is the one the text typed next takes.
    void takeTypingFormat();

    DocumentModel& m_model;
    QImage m_zoomDevice;
    int m_zoom = 100;        // as the window settings ask
    int m_laidOutZoom = 100; // as the text is laid out
    bool m_zoomPending = false;
    bool m_showAll = false;
    bool m_syncing = false;
    // Where the left button went down on the selection, from which moving the mouse drags it.
    std::optional<QPoint> m_dragFrom;
    // The scroll to the model's selection waits until the selection has rested.
    QTimer m_reveal;
    bool m_revealLater = false;
    bool m_revealHooked = false;
};

} // namespace word
