// Measuring what the view and the printout show against LibreOffice's rendering of the same file:
// words and their boxes in points from `pdftotext -bbox`, PDFs made by `soffice --convert-to pdf`.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QList>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>

#include <gtest/gtest.h>

// A tool a test needs: without it the test is skipped, except under CI=true, where it fails.
#define REQUIRE_TOOL(name)                                                                                   \
    do {                                                                                                     \
        if (QStandardPaths::findExecutable(QStringLiteral(name)).isEmpty()) {                                \
            if (qgetenv("CI") == "true")                                                                     \
                FAIL() << name " is not installed";                                                          \
            GTEST_SKIP() << name " is not installed";                                                        \
        }                                                                                                    \
    } while (false)

struct PdfWord {
    QString text;
    double left = 0, top = 0, right = 0, bottom = 0; // points from the page's top left corner
    int page = 0;                                      // from 1
};

struct PdfText {
    double pageWidth = 0, pageHeight = 0;
    QList<PdfWord> words;
    // The n-th occurrence (from 0) of `text`; a word with an empty text when there is none.
    PdfWord word(const QString& text, int n = 0) const
    {
        for (const PdfWord& w : words)
            if (w.text == text && n-- == 0)
                return w;
        return {};
    }
    QStringList texts() const
    {
        QStringList out;
        for (const PdfWord& w : words)
            out << w.text;
        return out;
    }
};

inline PdfText pdfText(const QString& pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    p.waitForFinished(60000);
    const QString html = QString::fromUtf8(p.readAllStandardOutput());
    PdfText out;
    static const QRegularExpression item(QStringLiteral(
        R"re(<page width="([\d.]+)" height="([\d.]+)">|<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    int page = 0;
    for (auto it = item.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        if (!m.captured(1).isEmpty()) {
            out.pageWidth = m.captured(1).toDouble();
            out.pageHeight = m.captured(2).toDouble();
            ++page;
            continue;
        }
        QString text = m.captured(7);
        text.replace(QStringLiteral("&amp;"), QStringLiteral("&")).replace(QStringLiteral("&lt;"), QStringLiteral("<"))
            .replace(QStringLiteral("&gt;"), QStringLiteral(">")).replace(QStringLiteral("&quot;"), QStringLiteral("\""));
        out.words.append({text, m.captured(3).toDouble(), m.captured(4).toDouble(), m.captured(5).toDouble(),
                          m.captured(6).toDouble(), page});
    }
    return out;
}

// LibreOffice's PDF of `document`, made in `outDir` with a profile of its own; empty when it failed.
inline QString libreOfficePdf(const QString& document, const QString& outDir)
{
    QProcess lo;
    lo.start(QStringLiteral("soffice"), {QStringLiteral("--headless"),
                                         QStringLiteral("-env:UserInstallation=file://") + outDir + QStringLiteral("/profile"),
                                         QStringLiteral("--convert-to"), QStringLiteral("pdf"), document,
                                         QStringLiteral("--outdir"), outDir});
    if (!lo.waitForFinished(180000))
        return {};
    const QString pdf = QDir(outDir).filePath(QFileInfo(document).completeBaseName() + QStringLiteral(".pdf"));
    return QFileInfo::exists(pdf) ? pdf : QString();
}
