// TFormBindings: the one table that binds the main window's component events to its handlers.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <QtCore/qnamespace.h>

class QObject;
class QPoint;
class TForm1;

class TFormBindings {
public:
    // One binding as the table states it.
    struct Row {
        QString component;
        QString event;
        QString handler;
        bool resolved = false;
    };

    // Binds every row of the table to `form`; every handler runs through the handler guard.
    explicit TFormBindings(TForm1& form);

    const QList<Row>& Rows() const { return m_rows; }
    // "component.event -> handler" for every row whose component or event was not found.
    QStringList Unresolved() const;

    using Notify = void (TForm1::*)(QObject*);
    using Key = void (TForm1::*)(QObject*, int&, Qt::KeyboardModifiers);
    using Mouse = void (TForm1::*)(QObject*, Qt::MouseButton, Qt::KeyboardModifiers, int, int);
    using SelectCell = void (TForm1::*)(QObject*, int, int, bool&);
    using Setting = void (TForm1::*)(int, int, int&, bool&, bool&, bool&);
    using Wheel = void (TForm1::*)(QObject*, Qt::KeyboardModifiers, int, QPoint, bool&);

private:
    void BindTable();
    QObject* component(const char* name) const;
    void on(const char* name, const char* event, Notify handler, const char* handlerName);
    void on(const char* name, const char* event, Key handler, const char* handlerName);
    void on(const char* name, const char* event, Mouse handler, const char* handlerName);
    void on(const char* name, const char* event, SelectCell handler, const char* handlerName);
    void on(const char* name, const char* event, Setting handler, const char* handlerName);
    void on(const char* name, const char* event, Wheel handler, const char* handlerName);
    void record(const char* name, const char* event, const char* handlerName, bool resolved);

    TForm1& m_form;
    QList<Row> m_rows;
};
