// The main window with a hosted document and a party list of the test's choosing in globlist.
#pragma once

#include "../app_fields/fieldsfixture.h"

#include "vcl/checklistbox.h"

#include <utility>
#include <vector>

// A party slot and whether it is a legal person.
using Parties = std::vector<std::pair<QString, bool>>;

class PartyBlocks : public FieldSide {
protected:
    void setParties(TForm1& f, const Parties& parties)
    {
        f.globlist->Clear();
        for (const auto& [slot, legal] : parties)
            f.globlist->setChecked(f.globlist->Add(slot), legal);
    }
    // Every bookmark of the document in document order, as "name=text".
    QStringList bookmarks() const
    {
        QStringList out;
        for (const word::BookmarkInfo& b : model->bookmarks())
            out << b.name + QLatin1Char('=') + model->text().mid(b.start, b.end - b.start);
        return out;
    }
};
