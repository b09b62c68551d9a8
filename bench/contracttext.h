// Generated contract text for the benchmarks: a paragraph of filler text for every bookmark place.
#pragma once

#include "word/documentmodel.h"

#include <QString>

#include <utility>
#include <vector>

class ContractText {
public:
    // A paragraph of filler text, the ten characters "[mezőhely]" of the place `name`, then `tail`.
    void place(const QString& name, const QString& tail = QString())
    {
        m_text += filler();
        m_places.emplace_back(name, static_cast<int>(m_text.size()));
        m_text += QStringLiteral("[mezőhely]") + tail + QLatin1Char('\r');
    }
    // The text into the empty `model`, every place bookmarked; no undo step left.
    void fill(word::DocumentModel& model) const
    {
        model.replaceText(0, 0, m_text);
        for (const auto& [name, start] : m_places)
            model.addBookmark(name, start, start + 10);
        model.clearUndo();
    }
    static QString filler()
    {
        return QStringLiteral("A felek megállapodnak abban, hogy a szerződés tárgyát képező ingatlan ");
    }

private:
    QString m_text;
    std::vector<std::pair<QString, int>> m_places;
};
