// TForm1: the tool's one window: the notice, the button that prepares the registry and the result group.
#pragma once

#include "ui_lexprep_form1.h"

#include <QWidget>

class TForm1 : public QWidget, public Ui::TForm1 {
    Q_OBJECT
public:
    // The window as its form describes it, centred on the screen, with Button1 bound to Button1Click.
    explicit TForm1(QWidget* parent = nullptr);

    // Tests that Word can be created, writes the class keys, reads "Word.Document.8" back and shows the
    // result; a failure shows its message and closes the window, which ends the program.
    void Button1Click(QObject* Sender);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void CenterOnScreen();
    void Fail(const QString& text);

    bool m_centred = false;
};

// The main window.
extern TForm1* Form1;
