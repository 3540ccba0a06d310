#pragma once

#include <string>

namespace torvek {
namespace serial {
class Visitor;
}

// The addresses and ids of a deployment: the shipped settings.json, overridden entry by entry by a settings.json in the
// data folder. An empty address means that there is no such page or server.
struct AppSettings {
    // Read on first use. A command line or a test may change it at start-up.
    static AppSettings& Instance();

    std::string TermsAddress() const;
    std::string PrivacyAddress() const;

    void Fields(serial::Visitor& field);

    std::string packageId;
    std::string adId;
    std::string backendTitleId;

    std::string serverAddress;
    std::string siteAddress;
    std::string aboutAddress;
    std::string supportAddress;
    std::string supportMail;

    std::string chatAddress;
    std::string shortMessagesAddress;
    std::string forumAddress;
    std::string streamingAddress;
};

}  // namespace torvek
