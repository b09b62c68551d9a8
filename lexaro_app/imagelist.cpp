// TImageList: images kept in the order they were added.
#include "imagelist.h"

TImageList::TImageList(QObject* parent) : QObject(parent) {}

int TImageList::Add(const QIcon& icon)
{
    m_images.append(icon);
    return static_cast<int>(m_images.size()) - 1;
}
