/*
 * Walks a tree of Qt Quick items to tell what is shown, what a click would reach and how far to
 * scroll. One child order serves two walks: Collect goes through it forwards to list items as they
 * are painted, ItemAt goes backwards so that the topmost item answers first. ScrollTo climbs the
 * other way, from the item up through its parents.
 */
#include "tests/support/drive/Scene.h"

#include <QQuickItem>
#include <QTextDocumentFragment>
#include <algorithm>
#include <ranges>

namespace torvek::test::Scene {
namespace {

QList<QQuickItem*> ChildrenInPaintOrder(const QQuickItem& parent) {
    QList<QQuickItem*> children = parent.childItems();
    // Stable, since siblings of equal z keep their order in childItems: z values 0, 1, 0 give
    // first, third, second.
    std::ranges::stable_sort(children, {}, &QQuickItem::z);
    return children;
}

void Collect(QQuickItem& item, std::vector<QQuickItem*>& items) {
    // Returning before the children are visited drops the whole subtree, so a child of a fully
    // transparent parent is not listed even if its own opacity is 1.
    if (!item.isVisible() || item.opacity() == 0) return;
    items.push_back(&item);
    for (QQuickItem* child : ChildrenInPaintOrder(item)) Collect(*child, items);
}

// How far a view of that length must move to hold start .. start + length, or at least its middle.
double Overhang(double start, double length, double viewLength) {
    // Too long to fit, so the middles are aligned: start 50 and length 300 in a view of 100 give
    // 150, which puts the item at -100 .. 200 around the view's middle of 50.
    if (length > viewLength) return start + (length - viewLength) / 2;
    // In a view of 100, start -20 gives -20; start 80 with length 50 gives 30; start 10 with
    // length 20 already fits and gives 0.
    return start < 0 ? start : std::max(0.0, start + length - viewLength);
}

}  // namespace

std::vector<QQuickItem*> VisibleItems(QQuickItem& root) {
    std::vector<QQuickItem*> items;
    Collect(root, items);
    return items;
}

// A zero-width space or a word joiner only lets a line break there or not: it is not read.
QString TextOf(const QQuickItem& item) {
    if (item.inherits("QQuickTextInput")) return item.property("text").toString();
    if (!item.inherits("QQuickText") || item.objectName() == "glyph") return {};
    QString text = item.property("text").toString();
    if (item.property("markup").toBool()) text = QTextDocumentFragment::fromHtml(text).toPlainText();
    return text.remove(QChar(0x200B)).remove(QChar(0x2060));
}

bool IsTappable(const QQuickItem& item) {
    return item.inherits("QQuickAbstractButton") || item.inherits("QQuickTextInput");
}

QQuickItem* ItemAt(QQuickItem& root, QPointF point) {
    if (!root.isVisible() || !root.isEnabled()) return nullptr;
    const bool isInside = root.contains(root.mapFromScene(point));
    // A clipping item hides what sticks out of it, so its children are out of reach there too.
    // Without clip the search goes on, as a child may lie outside its parent.
    if (root.clip() && !isInside) return nullptr;

    const QList<QQuickItem*> children = ChildrenInPaintOrder(root);
    for (QQuickItem* child : children | std::views::reverse) {
        if (QQuickItem* hit = ItemAt(*child, point)) return hit;
    }
    return isInside && (IsTappable(root) || root.inherits("QQuickMouseArea")) ? &root : nullptr;
}

QPointF CenterOf(const QQuickItem& item) {
    return item.mapToScene(item.boundingRect().center());
}

bool ScrollTo(const QQuickItem& item) {
    bool hasMoved = false;
    for (QQuickItem* view = item.parentItem(); view; view = view->parentItem()) {
        if (!view->inherits("QQuickFlickable")) continue;
        // Measured again for each view, so an outer view works with the place that the item has
        // after the inner ones have moved.
        const QRectF place = item.mapRectToItem(view, item.boundingRect());
        const auto move = [&](const char* position, double distance) {
            // Less than one unit counts as in view, so rounding is not reported as a move.
            if (std::abs(distance) < 1) return;
            view->setProperty(position, view->property(position).toDouble() + distance);
            hasMoved = true;
        };
        move("contentX", Overhang(place.x(), place.width(), view->width()));
        move("contentY", Overhang(place.y(), place.height(), view->height()));
    }
    return hasMoved;
}

}  // namespace torvek::test::Scene
