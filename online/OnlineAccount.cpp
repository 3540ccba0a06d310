#include "online/OnlineAccount.h"

#include <memory>

#include "engine/career/ICareerReporter.h"
#include "engine/career/IOnlineAccount.h"
#include "online/BackendService.h"
#include "online/DovrinApi.h"
#include "online/OnlineKeys.h"
#include "platform/Log.h"

namespace torvek::OnlineAccount {
namespace {

// A server that cannot be reached is no fault of the game's, so it is noted, not reported.
Task<bool> IsTaken(DovrinApi::ResponseTask request) {
    try {
        const auto response = co_await request;
        co_return response && !response->IsRefusal();
    } catch (const std::exception& error) {
        Logger::Log(std::string("The newsletter cannot be reached: ") + error.what());
    }
    co_return false;
}

class HostedAccount final : public IOnlineAccount {
public:
    std::string GetGamerTag() override { return BackendService::Instance().GetGamerTag(); }

    bool IsCheater() override { return BackendService::Instance().IsCheater(); }

    Task<bool> UploadFile(std::string json) override { return BackendService::Instance().UploadFile(std::move(json)); }

    Task<bool> RegisterToNewsletter(std::string email, std::string gamerTag, std::string coachName) override {
        return IsTaken(DovrinApi::RegisterToNewsletter({}, email, gamerTag, coachName));
    }
};

}  // namespace

void Plug() {
    OnlineKeys::Register();
    BackendService& backend = BackendService::Instance();
    // Not owned: the service is process-wide, and goes with the reset that also unplugs it.
    ICareerReporter::Plug(std::shared_ptr<ICareerReporter>(std::shared_ptr<void>(), &backend));
    IOnlineAccount::Plug(std::make_shared<HostedAccount>());
}

}  // namespace torvek::OnlineAccount
