// TRxSpinButton: two arrow halves, upper and lower, each with its own click event that repeats while held.
#pragma once

#include <QToolButton>
#include <QWidget>

namespace vcl {

class TRxSpinButton : public QWidget {
    Q_OBJECT
public:
    explicit TRxSpinButton(QWidget* parent = nullptr);

    // The two halves, for tests and tooltips.
    QToolButton* TopButton() const { return m_top; }
    QToolButton* BottomButton() const { return m_bottom; }

signals:
    // The upper half was clicked (OnTopClick).
    void TopClick();
    // The lower half was clicked (OnBottomClick).
    void BottomClick();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QToolButton* m_top;
    QToolButton* m_bottom;
};

} // namespace vcl
