/*
 * Gives each new day a generated id and lists it for serialization; a sport's subclass supplies
 * the rest.
 */
#include "engine/core/model/GameDay.h"

#include "engine/core/util/RandomExtension.h"
#include "platform/serial/Visitor.h"

namespace torvek {

const serial::RecordType GameDay::RECORD_TYPE = serial::RecordType::Of<GameDay>("TorvekEngine20.Models.GameDay");

GameDay::GameDay() : id(RandomExtension::GenerateId()) {}

void GameDay::Fields(serial::Visitor& field) {
    field("id", id);
}

}  // namespace torvek
