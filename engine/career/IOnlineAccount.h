#pragma once

#include <memory>
#include <string>

#include "platform/Task.h"

namespace torvek {

// What the career's screens ask of the user's online account. The online room plugs one in; until then nobody is
// logged in, so there is no gamer tag and nothing is sent.
class IOnlineAccount {
public:
    static void Plug(std::shared_ptr<IOnlineAccount> account);
    static IOnlineAccount& Current();

    virtual ~IOnlineAccount() = default;

    // Empty before the first login.
    virtual std::string GetGamerTag() = 0;

    // The operators have marked the account: it may not play against others. Nobody is marked while offline.
    virtual bool IsCheater() { return false; }

    // Each is true once the server has taken it, and must end, by false or by failing, when it has not.
    virtual Task<bool> UploadFile(std::string json) = 0;
    virtual Task<bool> RegisterToNewsletter(std::string email, std::string gamerTag, std::string coachName) = 0;
};

}  // namespace torvek
