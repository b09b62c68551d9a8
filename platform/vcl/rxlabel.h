// TRxLabel: a transparent label that sizes itself to its caption.
#pragma once

#include <QLabel>

namespace vcl {

class TRxLabel : public QLabel {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption)
    Q_PROPERTY(bool AutoSize READ AutoSize WRITE setAutoSize)
public:
    explicit TRxLabel(QWidget* parent = nullptr);

    QString Caption() const { return text(); }
    // With AutoSize the label takes the width and height of the new caption at once.
    void setCaption(const QString& caption);
    bool AutoSize() const { return m_autoSize; }
    void setAutoSize(bool value);

private:
    bool m_autoSize = true;
};

} // namespace vcl
