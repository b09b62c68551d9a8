// The main window's binding table: which handler answers which event of which component.
#include "tformbindings.h"

#include "tform1.h"

#include "vcl/guard.h"
#include "vcl/rxsplitter.h"
#include "vcl/speedbar.h"
#include "vcl/spinbutton.h"

#include <QAbstractButton>
#include <QAction>
#include <QCalendarWidget>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollArea>
#include <QWheelEvent>

#include <functional>

namespace {

// Runs a filter function for the events of one object; lives as the object's child.
class EventHook : public QObject {
public:
    using Filter = std::function<bool(QObject*, QEvent*)>;
    // Parenting the hook to `target` ties its lifetime to the watched object, so callers create it
    // with new and never delete it.
    EventHook(QObject* target, Filter filter) : QObject(target), m_filter(std::move(filter))
    {
        // Qt asks the most recently installed filter first, so a later hook on the same object
        // sees each event before an earlier one.
        target->installEventFilter(this);
    }

protected:
    // Returning true stops the event here; false lets it go on to the watched object and its other
    // filters.
    bool eventFilter(QObject* watched, QEvent* event) override { return m_filter(watched, event); }

private:
    Filter m_filter;
};

// Show all flips its two check marks itself, each from its own previous state; neither the action nor
// its menu item may flip a mark of its own accord before the handler runs.
void KeepShowAllMarks(TForm1& form)
{
    QAction* action = form.Showall;
    QAction* item = form.Mindentmutat1;
    // A non-checkable action does not flip a check state of its own when triggered, so only
    // SpeedItem4Click moves the marks.
    action->setCheckable(false);
    // Removes every connection from the action's changed signal to the menu item, so that only the
    // enabled state copied below passes from action to item.
    QObject::disconnect(action, &QAction::changed, item, nullptr);
    // Removes every connection from the item's triggered signal to the action, so that a click on
    // the item reaches the handler only through the lambda below.
    QObject::disconnect(item, &QAction::triggered, action, nullptr);
    QObject::connect(action, &QAction::changed, item, [item, action] { item->setEnabled(action->isEnabled()); });
    QObject::connect(item, &QAction::triggered, action, [item, action](bool checked) {
        // By the time triggered fires, a checkable item has already flipped its mark; setting it
        // to the negation restores the previous state before the handler flips it once. For
        // example, with the mark off, a click makes checked true, this line sets it back to false,
        // and SpeedItem4Click then sets it to true.
        item->setChecked(!checked);
        // While the action is disabled the handler does not run, and the mark stays as it was
        // restored.
        if (action->isEnabled())
            action->trigger();
    });
}

} // namespace

// The macro passes both the member pointer and its name as text; the pointer's signature type
// selects the `on` overload, and the name is kept only for the record.
#define H(name) &TForm1::name, #name

// Each row looks up one component by object name and binds one event. A row that matches no
// component or no supported event is only recorded, and Unresolved lists it. One handler may serve
// several components, as Keress1Click does for the Seek action and the Keress1 item.
void TFormBindings::BindTable()
{
    // Actions of ActionList1.
    on("Open", "OnExecute", H(button1Click));
    on("Save", "OnExecute", H(Button4Click));
    on("Print", "OnExecute", H(Button2Click));
    on("Exit", "OnExecute", H(ExitExecute));
    on("Showall", "OnExecute", H(SpeedItem4Click));
    on("Seek", "OnExecute", H(Keress1Click));
    on("Replace", "OnExecute", H(Csere1Click));
    on("Go_to", "OnExecute", H(Ugrs1Click));
    on("Grammar", "OnExecute", H(Button5Click));
    on("EditCopy1", "OnExecute", H(EditCopy1Execute));
    on("EditCut1", "OnExecute", H(EditCut1Execute));
    on("EditPaste1", "OnExecute", H(EditPaste1Execute));
    on("EditUndo1", "OnExecute", H(SpeedItem10Click));
    KeepShowAllMarks(m_form);

    // Main menu items without an action.
    on("officefix", "OnClick", H(officefixClick));
    // These menu items share their handlers with the popup items below, so both paths run the same
    // code.
    on("Betlts1", "OnClick", H(load1Click));
    on("Ments2", "OnClick", H(save2Click));
    on("Trls1", "OnClick", H(delClick));
    on("N2001", "OnClick", H(N2001Click));
    on("N1501", "OnClick", H(N1501Click));
    on("N1001", "OnClick", H(N1001Click));
    on("N751", "OnClick", H(N751Click));
    on("N501", "OnClick", H(N501Click));
    on("Flkvr1", "OnClick", H(SpeedItem8Click));
    on("Dlt1", "OnClick", H(SpeedItem9Click));
    on("Dokumentum1", "OnClick", H(Dokumentum1Click));
    on("Bevitelimezk1", "OnClick", H(Bevitelimezk1Click));
    on("Osztott1", "OnClick", H(Osztott1Click));
    on("Nvjegy1", "OnClick", H(Nvjegy1Click));

    // Popup menus.
    on("Keress1", "OnClick", H(Keress1Click));
    on("Csere1", "OnClick", H(Csere1Click));
    on("Ugrs1", "OnClick", H(Ugrs1Click));
    on("load1", "OnClick", H(load1Click));
    on("save2", "OnClick", H(save2Click));
    on("del1", "OnClick", H(delClick));

    // Speed bar and its items without an action.
    on("SpeedItem10", "OnClick", H(SpeedItem10Click));
    on("SpeedItem8", "OnClick", H(SpeedItem8Click));
    on("SpeedItem9", "OnClick", H(SpeedItem9Click));
    on("SpeedItem5", "OnClick", H(SpeedItem5Click));
    on("SpeedBar1", "OnPosChanged", H(SpeedBar1PosChanged));
    // Edit1's OnChange is bound to textChanged, which fires for typed edits and for setText alike.
    on("Edit1", "OnChange", H(spe1Change));
    on("spb1", "OnTopClick", H(spb1TopClick));
    on("spb1", "OnBottomClick", H(spb1BottomClick));
    on("RxSplitter1", "OnPosChanged", H(RxSplitter1PosChanged));
    // The scroll box's click comes from event hooks on its viewport and page, not from a signal;
    // see the QScrollArea branch of `on`.
    on("ScrollBox1", "OnClick", H(ScrollBox1Click));
    on("ScrollBox1", "OnMouseWheel", H(ScrollBox1MouseWheel));

    // Field side.
    on("Mgrid1", "OnClick", H(Mgrid1Click));
    on("Mgrid1", "OnKeyDown", H(Mgrid1KeyDown));
    on("Mgrid1", "OnMouseDown", H(Mgrid1MouseDown));
    on("Mgrid1", "OnMouseUp", H(Mgrid1MouseUp));
    on("Mgrid1", "OnSelectCell", H(Mgrid1SelectCell));
    on("Mgrid1", "OnSetting", H(Mgrid1Setting));
    on("Mgrid1", "OnResize", H(Mgrid1Resize));
    on("adat1", "OnClick", H(adat1Click));
    on("Back", "OnClick", H(BackClick));
    on("Next", "OnClick", H(NextClick));
    on("Edit4", "OnKeyDown", H(Edit4KeyDown));
    on("enter1", "OnClick", H(kitoltClick));
    // For a calendar, OnClick is bound to its clicked signal, which fires on a single click on a
    // date.
    on("mc1", "OnClick", H(mc1DblClick));
    on("BitBtn1", "OnClick", H(BitBtn1Click));
}

#undef H

TFormBindings::TFormBindings(TForm1& form) : m_form(form)
{
    // Binding runs once in the constructor, so the form's named children must already exist; a
    // component created later is not found and stays unresolved.
    BindTable();
}

QStringList TFormBindings::Unresolved() const
{
    QStringList out;
    // Rows keep table order; each unresolved one reads like "spb1.OnTopClick -> spb1TopClick".
    for (const Row& r : m_rows) {
        if (!r.resolved)
            out << QStringLiteral("%1.%2 -> %3").arg(r.component, r.event, r.handler);
    }
    return out;
}

QObject* TFormBindings::component(const char* name) const
{
    // findChild searches all descendants recursively and returns the first object with that name,
    // or null if there is none.
    return m_form.findChild<QObject*>(QString::fromLatin1(name));
}

void TFormBindings::record(const char* name, const char* event, const char* handlerName, bool resolved)
{
    // Rows are appended in call order, and a repeated binding adds a second row.
    m_rows.append(Row{QString::fromLatin1(name), QString::fromLatin1(event), QString::fromLatin1(handlerName),
                      resolved});
}

void TFormBindings::on(const char* name, const char* event, Notify handler, const char* handlerName)
{
    // For a null component every cast below yields null, so the call records an unresolved row.
    QObject* c = component(name);
    const QByteArray ev(event);
    TForm1* form = &m_form;
    // The lambda copies the form pointer, member pointer and component, so it stays valid after
    // `on` returns; the handler receives the component as Sender and runs inside vcl::guard.
    auto call = [form, handler, c] { vcl::guard([&] { (form->*handler)(c); }); };
    bool ok = false;
    if (c == nullptr) {
        ok = false;
    } else if (auto* action = qobject_cast<QAction*>(c); action && (ev == "OnExecute" || ev == "OnClick")) {
        QObject::connect(action, &QAction::triggered, form, call);
        ok = true;
    } else if (auto* grid = dynamic_cast<TMgrid*>(c); grid && ev == "OnClick") {
        // The grid holds one callback per event, so a second binding to the same grid event
        // replaces the first instead of adding to it.
        grid->OnClick = call;
        ok = true;
    } else if (grid && ev == "OnResize") {
        grid->OnResize = call;
        ok = true;
    } else if (auto* calendar = qobject_cast<QCalendarWidget*>(c); calendar && ev == "OnClick") {
        QObject::connect(calendar, &QCalendarWidget::clicked, form, call);
        ok = true;
    } else if (auto* button = qobject_cast<QAbstractButton*>(c); button && ev == "OnClick") {
        QObject::connect(button, &QAbstractButton::clicked, form, call);
        ok = true;
    } else if (auto* edit = qobject_cast<QLineEdit*>(c); edit && ev == "OnChange") {
        QObject::connect(edit, &QLineEdit::textChanged, form, call);
        ok = true;
    } else if (auto* spin = qobject_cast<vcl::TRxSpinButton*>(c); spin && ev == "OnTopClick") {
        QObject::connect(spin, &vcl::TRxSpinButton::TopClick, form, call);
        ok = true;
    } else if (spin && ev == "OnBottomClick") {
        QObject::connect(spin, &vcl::TRxSpinButton::BottomClick, form, call);
        ok = true;
    } else if (auto* splitter = qobject_cast<vcl::TRxSplitter*>(c); splitter && ev == "OnPosChanged") {
        QObject::connect(splitter, &vcl::TRxSplitter::PosChanged, form, call);
        ok = true;
    } else if (auto* bar = qobject_cast<vcl::TSpeedBar*>(c); bar && ev == "OnPosChanged") {
        QObject::connect(bar, &vcl::TSpeedBar::PosChanged, form, call);
        ok = true;
    } else if (auto* box = qobject_cast<QScrollArea*>(c); box && ev == "OnClick") {
        // A click on the free area: the scrolled page itself or the viewport around it, not a control.
        auto onRelease = [call](QObject*, QEvent* e) {
            // Only a left-button release counts as a click; a press alone, or any other button, is
            // ignored.
            if (e->type() == QEvent::MouseButtonRelease
                && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton)
                call();
            // The hook never consumes the event, so the viewport or page still handles the click
            // normally.
            return false;
        };
        // A click on the page is delivered to the page rather than the viewport, so both get a
        // hook. The page is hooked only if it exists at bind time.
        new EventHook(box->viewport(), onRelease);
        if (box->widget() != nullptr)
            new EventHook(box->widget(), onRelease);
        ok = true;
    }
    // Each call records exactly one row, whether or not it matched.
    record(name, event, handlerName, ok);
}

void TFormBindings::on(const char* name, const char* event, Key handler, const char* handlerName)
{
    QObject* c = component(name);
    TForm1* form = &m_form;
    bool ok = false;
    // OnKeyDown is the only key event supported; any other event name is recorded unresolved.
    if (QByteArray(event) == "OnKeyDown") {
        if (auto* grid = dynamic_cast<TMgrid*>(c)) {
            // The grid's callback receives Key by reference, so the handler can rewrite it
            // directly, as Mgrid1KeyDown turns Left into Up.
            grid->OnKeyDown = [form, handler, c](int& Key, Qt::KeyboardModifiers Shift) {
                vcl::guard([&] { (form->*handler)(c, Key, Shift); });
            };
            ok = true;
        } else if (auto* w = qobject_cast<QWidget*>(c)) {
            new EventHook(w, [form, handler, c](QObject*, QEvent* e) {
                if (e->type() != QEvent::KeyPress)
                    return false;
                auto* ke = static_cast<QKeyEvent*>(e);
                // The handler changes only this local copy. Any other nonzero value has no effect
                // on the widget, because the event itself is left untouched.
                int Key = ke->key();
                vcl::guard([&] { (form->*handler)(c, Key, ke->modifiers()); });
                return Key == 0; // a handler that clears the key consumes it
            });
            ok = true;
        }
    }
    record(name, event, handlerName, ok);
}

void TFormBindings::on(const char* name, const char* event, Mouse handler, const char* handlerName)
{
    QObject* c = component(name);
    TForm1* form = &m_form;
    const QByteArray ev(event);
    bool ok = false;
    // The same lambda serves both events; the conditional expression chooses which grid member it
    // is assigned to.
    if (auto* grid = dynamic_cast<TMgrid*>(c); grid && (ev == "OnMouseDown" || ev == "OnMouseUp")) {
        auto fn = [form, handler, c](Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y) {
            vcl::guard([&] { (form->*handler)(c, Button, Shift, X, Y); });
        };
        (ev == "OnMouseDown" ? grid->OnMouseDown : grid->OnMouseUp) = fn;
        ok = true;
    }
    record(name, event, handlerName, ok);
}

void TFormBindings::on(const char* name, const char* event, SelectCell handler, const char* handlerName)
{
    QObject* c = component(name);
    TForm1* form = &m_form;
    bool ok = false;
    if (auto* grid = dynamic_cast<TMgrid*>(c); grid && QByteArray(event) == "OnSelectCell") {
        // CanSelect is passed through by reference, so the handler's answer reaches the grid.
        grid->OnSelectCell = [form, handler, c](int ACol, int ARow, bool& CanSelect) {
            vcl::guard([&] { (form->*handler)(c, ACol, ARow, CanSelect); });
        };
        ok = true;
    }
    record(name, event, handlerName, ok);
}

void TFormBindings::on(const char* name, const char* event, Setting handler, const char* handlerName)
{
    QObject* c = component(name);
    TForm1* form = &m_form;
    bool ok = false;
    if (auto* grid = dynamic_cast<TMgrid*>(c); grid && QByteArray(event) == "OnSetting") {
        // Runs inside the grid's painting; an error still must not reach Qt's paint event.
        grid->OnSetting = [form, handler](int ARow, int Acol, int& Fcolor, bool& Bold, bool& Italic, bool& underline) {
            // This callback captures no component, because the Setting handler takes no Sender.
            vcl::guard([&] { (form->*handler)(ARow, Acol, Fcolor, Bold, Italic, underline); });
        };
        ok = true;
    }
    record(name, event, handlerName, ok);
}

void TFormBindings::on(const char* name, const char* event, Wheel handler, const char* handlerName)
{
    QObject* c = component(name);
    TForm1* form = &m_form;
    bool ok = false;
    if (auto* box = qobject_cast<QScrollArea*>(c); box && QByteArray(event) == "OnMouseWheel") {
        // Only the viewport is hooked, so wheel turns over the page's own controls reach the
        // handler only if those controls pass the event up.
        new EventHook(box->viewport(), [form, handler, c](QObject*, QEvent* e) {
            if (e->type() != QEvent::Wheel)
                return false;
            auto* we = static_cast<QWheelEvent*>(e);
            bool Handled = false;
            // The handler gets the vertical angle delta in eighths of a degree (120 per notch on a
            // typical wheel) and the global cursor position.
            vcl::guard([&] {
                (form->*handler)(c, we->modifiers(), we->angleDelta().y(), we->globalPosition().toPoint(), Handled);
            });
            // If the handler sets Handled, the wheel event is consumed and the scroll area does
            // not scroll as well; otherwise the viewport scrolls as usual.
            return Handled;
        });
        ok = true;
    }
    record(name, event, handlerName, ok);
}
