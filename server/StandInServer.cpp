#include "server/StandInServer.h"

#include <utility>

namespace torvek {

struct StandInServer::Running {
    Options options;
};

StandInServer::StandInServer(Options options) : running(new Running{std::move(options)}) {}

StandInServer::~StandInServer() = default;

std::string StandInServer::Address() const {
    return "http://" + running->options.host + ":" + std::to_string(Port()) + "/";
}

int StandInServer::Port() const {
    return running->options.port;
}

}  // namespace torvek
