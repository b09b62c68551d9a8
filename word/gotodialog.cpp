// The go-to dialog over a document model.
#include "word/gotodialog.h"

#include "word/documentmodel.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QTextBlock>
#include <QTextDocument>
#include <QVBoxLayout>

namespace word {

GoToDialog::GoToDialog(DocumentModel& document, QWidget* parent) : QDialog(parent), m_document(document)
{
    setWindowTitle(QStringLiteral("Ugrás"));
    setObjectName(QStringLiteral("goToDialog"));
    // Grid layout: the two labels in row 0, the two lists in row 1, the status across row 2, and
    // the buttons in a third column spanning all three rows.
    auto* grid = new QGridLayout(this);
    auto* targetLabel = new QLabel(QStringLiteral("&Ugrás ide:"), this);
    m_target = new QComboBox(this);
    m_target->setObjectName(QStringLiteral("target"));
    m_target->addItems({QStringLiteral("Könyvjelző"), QStringLiteral("Bekezdés")});
    targetLabel->setBuddy(m_target);
    m_whereLabel = new QLabel(this);
    m_where = new QComboBox(this);
    m_where->setObjectName(QStringLiteral("where"));
    // Editable so a name or number can be typed; NoInsert keeps typed text out of the list, and
    // goTo reads it through currentText.
    m_where->setEditable(true);
    m_where->setInsertPolicy(QComboBox::NoInsert);
    m_where->setMinimumWidth(240);
    m_whereLabel->setBuddy(m_where);
    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("status"));

    auto* buttons = new QVBoxLayout;
    auto* go = new QPushButton(QStringLiteral("U&grás"), this);
    go->setObjectName(QStringLiteral("goTo"));
    // Enter in the fields runs Ugrás; Bezárás never becomes the default, even when it has focus.
    go->setDefault(true);
    auto* close = new QPushButton(QStringLiteral("Bezárás"), this);
    close->setObjectName(QStringLiteral("close"));
    close->setAutoDefault(false);
    buttons->addWidget(go);
    buttons->addWidget(close);
    buttons->addStretch(1);

    grid->addWidget(targetLabel, 0, 0);
    grid->addWidget(m_target, 1, 0);
    grid->addWidget(m_whereLabel, 0, 1);
    grid->addWidget(m_where, 1, 1);
    grid->addWidget(m_status, 2, 0, 1, 2);
    grid->addLayout(buttons, 0, 2, 3, 1);

    connect(m_target, &QComboBox::currentIndexChanged, this, &GoToDialog::targetChanged);
    connect(go, &QPushButton::clicked, this, &GoToDialog::goTo);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    // addItems made the first entry current before this connection existed, so the label and the
    // bookmark list are filled here by hand.
    targetChanged(Bookmark);
}

void GoToDialog::targetChanged(int target)
{
    // The list is rebuilt at each switch, so it shows the bookmarks of that moment.
    m_where->clear();
    m_status->clear();
    // Any index other than Bookmark counts as a paragraph.
    if (target == Bookmark) {
        m_whereLabel->setText(QStringLiteral("&Könyvjelző neve:"));
        for (const BookmarkInfo& b : m_document.bookmarks())
            m_where->addItem(b.name);
    } else {
        m_whereLabel->setText(QStringLiteral("&Bekezdés száma:"));
    }
    // Adding items makes the first one current and shows it in the edit field; clearing leaves the
    // field empty until the user picks or types.
    m_where->setEditText(QString());
}

void GoToDialog::goTo()
{
    // Spaces around a name or number are ignored.
    const QString where = m_where->currentText().trimmed();
    if (m_target->currentIndex() == Bookmark)
        goToBookmark(where);
    else
        goToParagraph(where);
}

void GoToDialog::goToBookmark(const QString& name)
{
    if (name.isEmpty()) {
        m_status->setText(QStringLiteral("Adja meg a könyvjelző nevét."));
        return;
    }
    const std::optional<BookmarkInfo> mark = m_document.bookmark(name);
    if (!mark) {
        m_status->setText(QStringLiteral("Nincs „%1” nevű könyvjelző.").arg(name));
        return;
    }
    m_status->clear();
    m_document.setSelection(mark->start, mark->end);
}

void GoToDialog::goToParagraph(const QString& number)
{
    bool ok = false;
    // Paragraphs count from 1 while blocks count from 0: "3" goes to block 2; text, "0" and
    // negatives are refused before the lookup.
    const int n = number.toInt(&ok);
    if (!ok || n < 1) {
        m_status->setText(QStringLiteral("A bekezdés számának pozitív egész számnak kell lennie."));
        return;
    }
    const QTextBlock block = m_document.document()->findBlockByNumber(n - 1);
    // A number past the end reports the block count, e.g. "12" in a document of 10 paragraphs.
    if (!block.isValid()) {
        m_status->setText(QStringLiteral("A dokumentum %1 bekezdésből áll.").arg(m_document.document()->blockCount()));
        return;
    }
    m_status->clear();
    // A collapsed selection puts the caret at the paragraph's first character.
    m_document.setSelection(block.position(), block.position());
}

} // namespace word
