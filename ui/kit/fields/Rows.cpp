#include "ui/kit/fields/Rows.h"

#include <algorithm>
#include <utility>

namespace torvek {

void Rows::Clear() {
    retired.insert(retired.end(), cells.begin(), cells.end());
    cells.clear();
    PublishSoon();
}

void Rows::Append(QObject* cell) {
    cells.push_back(cell);
    PublishSoon();
}

void Rows::PublishSoon() {
    if (!std::exchange(hasChanges, true)) QMetaObject::invokeMethod(this, &Rows::Publish, Qt::QueuedConnection);
}

void Rows::Publish() {
    if (!std::exchange(hasChanges, false)) return;
    const int before = rowCount();
    const int after = Count();

    if (after < before) {
        beginRemoveRows({}, after, before - 1);
        shown.resize(after);
        endRemoveRows();
    }
    if (const int kept = std::min(before, after); kept > 0) {
        std::copy_n(cells.begin(), kept, shown.begin());
        emit dataChanged(index(0), index(kept - 1));
    }
    if (after > before) {
        beginInsertRows({}, before, after - 1);
        shown = cells;
        endInsertRows();
    }
    emit countChanged();

    // A view drops removed delegates only when it is next laid out, and they read their cells until then. So the cells
    // of the last redraw live until this one.
    for (QObject* cell : std::exchange(outgoing, std::exchange(retired, {}))) cell->deleteLater();
}

int Rows::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(shown.size());
}

QVariant Rows::data(const QModelIndex& index, int) const {
    return index.isValid() && index.row() < rowCount() ? QVariant::fromValue(shown[index.row()]) : QVariant();
}

QHash<int, QByteArray> Rows::roleNames() const {
    return {{Qt::UserRole, "cell"}};
}

}  // namespace torvek

#include "moc_Rows.cpp"
