// TRxCheckListBox: a list of texts, each with its own check mark.
#pragma once

#include <QListWidget>
#include <QStringList>

namespace vcl {

class TRxCheckListBox : public QListWidget {
    Q_OBJECT
public:
    explicit TRxCheckListBox(QWidget* parent = nullptr);

    // The texts in order.
    QStringList Items() const;
    // Appends a text, unchecked; returns its index.
    int Add(const QString& text);
    void Clear() { clear(); }
    int Count() const { return count(); }
    bool Checked(int index) const;
    void setChecked(int index, bool value);
};

} // namespace vcl
