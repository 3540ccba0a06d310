#pragma once

#include <QPointF>
#include <QString>
#include <vector>

class QQuickItem;

// What a user can see and reach in a tree of items.
namespace torvek::test::Scene {

// The visible items below `root`, in the order in which they are painted.
std::vector<QQuickItem*> VisibleItems(QQuickItem& root);

// The words that the item shows, without markup; empty for an item that shows none.
QString TextOf(const QQuickItem& item);

bool IsTappable(const QQuickItem& item);

// The item that takes a click at that point of the window, or null.
QQuickItem* ItemAt(QQuickItem& root, QPointF point);

QPointF CenterOf(const QQuickItem& item);

// Scrolls whatever holds the item until it is in view; false when it already was.
bool ScrollTo(const QQuickItem& item);

}  // namespace torvek::test::Scene
