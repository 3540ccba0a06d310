#include "engine/career/IOnlineAccount.h"

#include <utility>

#include "platform/ProcessWide.h"

namespace torvek {
namespace {

class NotLoggedIn final : public IOnlineAccount {
public:
    std::string GetGamerTag() override { return {}; }
    Task<bool> UploadFile(std::string) override { co_return false; }
    Task<bool> RegisterToNewsletter(std::string, std::string, std::string) override { co_return false; }
};

}  // namespace

void IOnlineAccount::Plug(std::shared_ptr<IOnlineAccount> account) {
    ProcessWide<std::shared_ptr<IOnlineAccount>>() = std::move(account);
}

IOnlineAccount& IOnlineAccount::Current() {
    if (const auto& plugged = ProcessWide<std::shared_ptr<IOnlineAccount>>()) return *plugged;
    return ProcessWide<NotLoggedIn>();
}

}  // namespace torvek
