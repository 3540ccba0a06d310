/*
 * Describes a report to the serializer: the name its type is registered under, and the key that
 * each field is visited with.
 */
#include "engine/baseball/scouting/ScoutingReport.h"

#include "platform/serial/Visitor.h"

namespace torvek {

const serial::RecordType ScoutingReport::RECORD_TYPE =
    serial::RecordType::Of<ScoutingReport>("TorvekEngine20.Models.ScoutingReport");

void ScoutingReport::Fields(serial::Visitor& field) {
    field("ScoutId", ScoutId);
    field("PlayerId", PlayerId);
    field("AccuracyLevel", AccuracyLevel);
    field("Rating", Rating);
    field("ReportText", ReportText);
}

}  // namespace torvek
