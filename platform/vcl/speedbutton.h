// TRxSpeedButton: a flat button that repeats its click while it is held down.
#pragma once

#include <QToolButton>

namespace vcl {

class TRxSpeedButton : public QToolButton {
    Q_OBJECT
    Q_PROPERTY(bool AllowTimer READ AllowTimer WRITE setAllowTimer)
public:
    // Held down, the first repeat comes after this many milliseconds ...
    static constexpr int RepeatDelay = 500;
    // ... and the next ones after this many.
    static constexpr int RepeatInterval = 50;

    explicit TRxSpeedButton(QWidget* parent = nullptr);

    bool AllowTimer() const { return autoRepeat(); }
    void setAllowTimer(bool value) { setAutoRepeat(value); }
};

} // namespace vcl
