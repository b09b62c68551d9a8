// TemplateDialogWindow: the Qt file view embedded as the standard controls, and its notifications.
#include "templatedialogwindow.h"

#include "vcl/guard.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLineEdit>

namespace {

// The standard controls' size inside the child dialog.
constexpr QSize ViewSize(560, 380);

// The file view's name filters: each description, with its mask in parentheses unless it already
// ends with them; pairs without a description (the text after a closing "|") are none.
QStringList NameFilters(const QString& filter)
{
    QStringList out;
    for (const auto& [description, mask] : vcl::parseFilter(filter)) {
        if (description.isEmpty())
            continue;
        const QString shown = QStringLiteral("(%1)").arg(QString(mask).replace(QLatin1Char(';'), QLatin1Char(' ')));
        out << (description.endsWith(shown) ? description : description + QLatin1Char(' ') + shown);
    }
    return out;
}

} // namespace

TemplateDialogWindow::TemplateDialogWindow(const vcl::FileDialogRequest& request)
    : QDialog(request.owner), m_child(new QWidget(this)), m_filters(NameFilters(request.filter))
{
    setWindowTitle(request.title);
    m_child->setObjectName(QStringLiteral("DLGTEMPLATE2"));
    m_view = new QFileDialog(m_child, request.title, request.initialDir);
    m_view->setObjectName(QStringLiteral("stc32"));
    m_view->setOption(QFileDialog::DontUseNativeDialog);
    m_view->setWindowFlags(Qt::Widget);
    m_view->setSizeGripEnabled(false);
    m_view->setAcceptMode(QFileDialog::AcceptOpen);
    m_view->setFileMode(request.options & vcl::ofFileMustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    m_view->setNameFilters(m_filters);
    if (request.filterIndex >= 1 && request.filterIndex <= m_filters.size())
        m_view->selectNameFilter(m_filters.at(request.filterIndex - 1));
    if (!request.fileName.isEmpty())
        m_view->selectFile(request.fileName);
    m_view->setGeometry(QRect(QPoint(0, 0), ViewSize));
    m_child->setGeometry(0, 0, ViewSize.width() + FreeWidth, ViewSize.height());
    // Without ofEnableSizing the dialog keeps its size.
    setFixedSize(m_child->size());

    // Connected only now: the set-up above is no change the hook reports.
    if (auto* types = m_view->findChild<QComboBox*>(QStringLiteral("fileTypeCombo")))
        connect(types, &QComboBox::currentIndexChanged, this, [this] { Raise(OnTypeChange); });
    if (auto* model = m_view->findChild<QFileSystemModel*>())
        connect(model, &QFileSystemModel::rootPathChanged, this, [this] { Raise(OnFolderChange); });
    connect(m_view, &QFileDialog::filesSelected, this, [this](const QStringList& files) {
        if (!files.isEmpty())
            m_chosenFile = QFileInfo(files.first()).absoluteFilePath();
        m_chosenFilter = SelectedFilterIndex();
    });
    connect(m_view, &QFileDialog::finished, this, [this](int result) { done(result); });
}

QRect TemplateDialogWindow::GetStaticRect() const
{
    return m_view->geometry();
}

int TemplateDialogWindow::SelectedFilterIndex() const
{
    return static_cast<int>(m_filters.indexOf(m_view->selectedNameFilter())) + 1;
}

void TemplateDialogWindow::SelectFilter(int index)
{
    if (index >= 1 && index <= m_filters.size())
        m_view->selectNameFilter(m_filters.at(index - 1));
}

QString TemplateDialogWindow::Folder() const
{
    return m_view->directory().absolutePath();
}

QLineEdit* TemplateDialogWindow::FileNameBox() const
{
    return m_view->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
}

QString TemplateDialogWindow::ControlText(int id) const
{
    QLineEdit* box = id == edt1 ? FileNameBox() : nullptr;
    return box ? box->text() : QString();
}

void TemplateDialogWindow::SetControlText(int id, const QString& text)
{
    QLineEdit* box = id == edt1 ? FileNameBox() : nullptr;
    if (box == nullptr)
        return;
    // The view writes the names of the files selected in it into the box whenever its selection changes,
    // and a new text in the box selects more: a file left selected would overwrite the text set here.
    if (auto* list = m_view->findChild<QAbstractItemView*>(QStringLiteral("listView")); list && list->selectionModel())
        list->selectionModel()->clear();
    box->setText(text);
}

void TemplateDialogWindow::Command(int id)
{
    if (id != IDOK)
        return;
    // The view's own open button may still go by a selection left from earlier typing; a folder named
    // in the box is opened by name.
    const QString typed = ControlText(edt1);
    const QFileInfo named(QDir(Folder()), typed);
    if (!typed.isEmpty() && named.isDir())
        m_view->setDirectory(named.absoluteFilePath());
    else
        QMetaObject::invokeMethod(m_view, "accept", Qt::DirectConnection);
}

void TemplateDialogWindow::InitDone()
{
    if (m_initDone)
        return;
    m_initDone = true;
    Raise(OnInitDone);
    Raise(OnFolderChange);
}

void TemplateDialogWindow::Choose(const QString& fileName, int filterIndex)
{
    m_chosenFile = fileName;
    m_chosenFilter = filterIndex;
    done(QDialog::Accepted);
}

void TemplateDialogWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    InitDone();
}

void TemplateDialogWindow::Raise(const std::function<void()>& hook)
{
    if (hook)
        vcl::guard(hook);
}
