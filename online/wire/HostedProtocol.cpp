/*
 * Gives the hosted protocol's records their JSON shape: each Fields method hands the visitor a key
 * together with the member that belongs to it. The keys are literals of their own, so renaming a
 * member leaves the wire unchanged, while changing a literal breaks the agreement with the other
 * end. Records that contain other records rely on the Fields of those.
 */
#include "online/wire/HostedProtocol.h"

#include "platform/serial/Visitor.h"

namespace torvek::hosted {

void Refusal::Fields(serial::Visitor& field) {
    field("error", error);
    field("message", message);
}

void EntityKey::Fields(serial::Visitor& field) {
    field("id", id);
    field("type", type);
}

// A request left at its defaults asks for an account to be created when the id is unknown.
void LoginRequest::Fields(serial::Visitor& field) {
    field("titleId", titleId);
    field("customId", customId);
    field("createAccount", createAccount);
}

void LoginResult::Fields(serial::Visitor& field) {
    field("sessionTicket", sessionTicket);
    field("newlyCreated", newlyCreated);
    field("entity", entity);
}

// The entries sit one level down, as in {"data": {"ct": "1"}}. The same shape serves as the
// request of UPDATE_USER_DATA and as the reply of the calls that read data.
void DataValues::Fields(serial::Visitor& field) {
    field("data", data);
}

void DisplayNameRequest::Fields(serial::Visitor& field) {
    field("displayName", displayName);
}

void AvatarRequest::Fields(serial::Visitor& field) {
    field("avatarUrl", avatarUrl);
}

void PlayerEvent::Fields(serial::Visitor& field) {
    field("eventName", eventName);
    field("body", body);
}

// The keys differ between records: a statistic's name is "name" here but "statisticName" in
// LeaderboardRequest, and its value is "value" here but "statValue" in LeaderboardEntry.
void Statistic::Fields(serial::Visitor& field) {
    field("name", name);
    field("value", value);
}

void StatisticsRequest::Fields(serial::Visitor& field) {
    field("statistics", statistics);
}

void LeaderboardRequest::Fields(serial::Visitor& field) {
    field("statisticName", statisticName);
    field("maxResultsCount", maxResultsCount);
}

void LeaderboardEntry::Fields(serial::Visitor& field) {
    field("position", position);
    field("statValue", statValue);
    field("displayName", displayName);
    field("avatarUrl", avatarUrl);
}

void LeaderboardResult::Fields(serial::Visitor& field) {
    field("leaderboard", leaderboard);
}

// customData is a string that itself holds JSON, so its reader has to parse a second time.
void CatalogItem::Fields(serial::Visitor& field) {
    field("itemId", itemId);
    field("itemClass", itemClass);
    field("displayName", displayName);
    field("customData", customData);
}

void CatalogResult::Fields(serial::Visitor& field) {
    field("catalog", catalog);
}

void ItemInstance::Fields(serial::Visitor& field) {
    field("itemInstanceId", itemInstanceId);
    field("itemId", itemId);
    field("itemClass", itemClass);
}

void InventoryResult::Fields(serial::Visitor& field) {
    field("inventory", inventory);
    field("virtualCurrency", virtualCurrency);
}

// Takes the id of the instance held, not the catalog's itemId; ItemInstance carries both.
void ConsumeRequest::Fields(serial::Visitor& field) {
    field("itemInstanceId", itemInstanceId);
    field("consumeCount", consumeCount);
}

void ConsumeResult::Fields(serial::Visitor& field) {
    field("itemInstanceId", itemInstanceId);
    field("remainingUses", remainingUses);
}

// Initiating and finalizing send this same record, so both calls name the file by entity and
// fileName.
void UploadRequest::Fields(serial::Visitor& field) {
    field("entity", entity);
    field("fileName", fileName);
}

void UploadAddresses::Fields(serial::Visitor& field) {
    field("uploadUrls", uploadUrls);
}

void CloudFunctionRequest::Fields(serial::Visitor& field) {
    field("functionName", functionName);
    field("functionParameter", functionParameter);
}

void CloudFunctionResult::Fields(serial::Visitor& field) {
    field("functionResult", functionResult);
}

// The message is visited whatever the confirmation flag says.
void PushRequest::Fields(serial::Visitor& field) {
    field("deviceToken", deviceToken);
    field("sendPushNotificationConfirmation", sendPushNotificationConfirmation);
    field("confirmationMessage", confirmationMessage);
}

}  // namespace torvek::hosted
