// TImageList: the form's numbered images for menus, actions and speed items.
#pragma once

#include <QIcon>
#include <QList>
#include <QObject>

class TImageList : public QObject {
    Q_OBJECT
public:
    explicit TImageList(QObject* parent = nullptr);

    // Appends an image; returns its index.
    int Add(const QIcon& icon);
    // The image at `index`; an empty icon outside the list.
    QIcon Image(int index) const { return m_images.value(index); }
    int Count() const { return static_cast<int>(m_images.size()); }

private:
    QList<QIcon> m_images;
};
