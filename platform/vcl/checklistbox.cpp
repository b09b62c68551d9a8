// TRxCheckListBox: items with check marks kept in the list's own items.
#include "vcl/checklistbox.h"

#include <stdexcept>

namespace vcl {

// Every list is built from QListWidgetItem entries only, so count(), item() and clear() from
// QListWidget are the whole state; check marks live in each item's check state and nowhere else.
TRxCheckListBox::TRxCheckListBox(QWidget* parent) : QListWidget(parent) {}

QStringList TRxCheckListBox::Items() const
{
    QStringList out;
    for (int i = 0; i < count(); ++i)
        out << item(i)->text();
    return out;
}

int TRxCheckListBox::Add(const QString& text)
{
    // Constructing the item with the list as parent appends it at the end, which is why its index
    // is count() - 1.
    auto* entry = new QListWidgetItem(text, this);
    entry->setFlags(entry->flags() | Qt::ItemIsUserCheckable);
    entry->setCheckState(Qt::Unchecked);
    return count() - 1;
}

bool TRxCheckListBox::Checked(int index) const
{
    // item() gives nullptr for any index outside 0..count()-1; that case becomes std::out_of_range
    // instead of a null dereference.
    const QListWidgetItem* entry = item(index);
    if (entry == nullptr)
        throw std::out_of_range("list index out of bounds");
    return entry->checkState() == Qt::Checked;
}

void TRxCheckListBox::setChecked(int index, bool value)
{
    QListWidgetItem* entry = item(index);
    if (entry == nullptr)
        throw std::out_of_range("list index out of bounds");
    entry->setCheckState(value ? Qt::Checked : Qt::Unchecked);
}

} // namespace vcl
