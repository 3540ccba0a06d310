#pragma once

#include <QAbstractListModel>
#include <vector>

#include <QtQml/qqmlregistration.h>

#include "ui/kit/Guarded.h"

namespace torvek {

// The cells of a list; a delegate gets its own as `required property var cell`. To redraw, Clear and Add again: the
// template sees only the finished list and keeps its delegates and its scroll position.
class Rows : public QAbstractListModel {
    Q_OBJECT
    QML_NAMED_ELEMENT(RowsField)
    QML_UNCREATABLE("Fields belong to views")
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)

public:
    void Clear();

    template <class Cell>
    Cell& Add() {
        auto* cell = new Guarded<Cell>(this);
        Append(cell);
        return *cell;
    }

    int Count() const { return static_cast<int>(cells.size()); }

    template <class Cell>
    Cell& At(int index) const {
        return dynamic_cast<Cell&>(*cells.at(index));
    }

    // For a list that now shows something else, such as another tab.
    void ScrollToTop() { emit rewound(); }

    // Hands the changes to the template now instead of when the running handler has returned.
    void Publish();

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void countChanged();
    void rewound();

private:
    void Append(QObject* cell);
    void PublishSoon();

    std::vector<QObject*> cells;
    std::vector<QObject*> shown;
    std::vector<QObject*> retired;
    std::vector<QObject*> outgoing;
    bool hasChanges = false;
};

}  // namespace torvek
