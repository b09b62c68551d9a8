// TProgressCyl: the cylinder-style progress bar with its percentage text.
#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

namespace vcl {

class TProgressCyl : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int Max READ Max WRITE setMax)
    Q_PROPERTY(int Position READ Position WRITE setPosition)
    Q_PROPERTY(int Step READ Step WRITE setStep)
    Q_PROPERTY(bool ShowText READ ShowText WRITE setShowText)
    Q_PROPERTY(QString Text READ Text WRITE setText)
    Q_PROPERTY(QString TextDone READ TextDone WRITE setTextDone)
    Q_PROPERTY(QColor Color READ Color WRITE setColor)
    Q_PROPERTY(QColor BackColor READ BackColor WRITE setBackColor)
    Q_PROPERTY(QColor BackBorderColor READ BackBorderColor WRITE setBackBorderColor)
    Q_PROPERTY(QColor ForeColor READ ForeColor WRITE setForeColor)
    Q_PROPERTY(QColor ForeLineColor READ ForeLineColor WRITE setForeLineColor)
    Q_PROPERTY(QColor FontShadowColor READ FontShadowColor WRITE setFontShadowColor)
public:
    explicit TProgressCyl(QWidget* parent = nullptr);

    // Upper bound of the position; at least 1.
    int Max() const { return m_max; }
    void setMax(int value);
    // A position above Max is taken as Max, one below 0 as 0; a change repaints at once.
    int Position() const { return m_position; }
    void setPosition(int value);
    int Step() const { return m_step; }
    void setStep(int value) { m_step = value; }
    // Advances the position by Step.
    void StepIt();

    bool ShowText() const { return m_showText; }
    void setShowText(bool value);
    // Written after the percentage ("%").
    QString Text() const { return m_text; }
    void setText(const QString& value);
    // Shown instead of the percentage once it reaches 100.
    QString TextDone() const { return m_textDone; }
    void setTextDone(const QString& value);
    // The text the bar shows now: the percentage to the nearest whole number followed by Text, or TextDone.
    QString DisplayText() const;

    QColor Color() const { return m_color; }
    void setColor(const QColor& c);
    QColor BackColor() const { return m_backColor; }
    void setBackColor(const QColor& c);
    QColor BackBorderColor() const { return m_backBorderColor; }
    void setBackBorderColor(const QColor& c);
    QColor ForeColor() const { return m_foreColor; }
    void setForeColor(const QColor& c);
    QColor ForeLineColor() const { return m_foreLineColor; }
    void setForeLineColor(const QColor& c);
    QColor FontShadowColor() const { return m_fontShadowColor; }
    void setFontShadowColor(const QColor& c);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void changed();
    int percent() const;

    int m_max = 100;
    int m_position = 0;
    int m_step = 1;
    bool m_showText = true;
    QString m_text = QStringLiteral("%");
    QString m_textDone = QStringLiteral("100%");
    QColor m_color = Qt::lightGray;
    QColor m_backColor = Qt::white;
    QColor m_backBorderColor = Qt::black;
    QColor m_foreColor = QColor(0xB0, 0xB0, 0xB0);
    QColor m_foreLineColor = QColor(0x33, 0x66, 0xCC);
    QColor m_fontShadowColor = QColor(0xF0, 0xF0, 0xF0);
};

} // namespace vcl
