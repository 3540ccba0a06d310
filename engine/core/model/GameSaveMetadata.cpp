/*
 * Lists the facts of a save slot for serialization. The names are string literals, so renaming a
 * C++ member does not rename its field.
 */
#include "engine/core/model/GameSaveMetadata.h"

#include "platform/serial/Visitor.h"

namespace torvek {

const serial::RecordType GameSaveMetadata::RECORD_TYPE =
    serial::RecordType::Of<GameSaveMetadata>("TorvekEngine20.Models.GameSaveMetadata");

void GameSaveMetadata::Fields(serial::Visitor& field) {
    field("GameId", GameId);
    field("TeamLogo", TeamLogo);
    field("TeamName", TeamName);
    field("SeasonDay", SeasonDay);
    field("IsHardMode", IsHardMode);
    field("IsExtremeMode", IsExtremeMode);
}

}  // namespace torvek
