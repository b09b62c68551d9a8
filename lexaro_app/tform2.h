// TForm2: the progress window shown while a document opens: borderless, above every other window, and
// filled by the progress bar pcyl2.
#pragma once

#include "ui_lexaro_form2.h"

#include <QWidget>

class TForm2 : public QWidget, public Ui::TForm2 {
    Q_OBJECT
public:
    explicit TForm2(QWidget* parent = nullptr);

    // Centres the window over `owner` (left and top at least 0) at its next showing.
    void CenterOver(const QWidget* owner);

protected:
    void showEvent(QShowEvent* event) override;
};
