#pragma once

#include <optional>

#include "engine/core/model/TeamData.h"
#include "ui/kit/fields/ViewFields.h"

namespace torvek {

// A choice among the catalogue's team colours; drawn by ColorSwatches.qml.
class TeamColorSpinner : public Dropdown {
    Q_OBJECT
    Q_PROPERTY(QVariantList swatches MEMBER swatches NOTIFY swatchesChanged)

public:
    // Selects the first colour with that code, or none.
    void Fill(std::string_view selectedCode = {});
    std::optional<TeamColor> Selected() const;

signals:
    void swatchesChanged();

private:
    QVariantList swatches;
};

}  // namespace torvek
