#include "server/WorkerTurns.h"

#include <exception>
#include <string>
#include <utility>

#include <boost/asio/post.hpp>

#include "platform/Log.h"

namespace torvek::standin {

void WorkerTurns::Post(const std::string& address, std::function<void()> call) {
    {
        const std::lock_guard hold(lock);
        auto& line = lines[address];
        if (line.empty()) turns.push_back(address);
        line.push_back(std::move(call));
    }
    // One worker's run for each call: it takes whichever call's turn it is.
    boost::asio::post(workers, [this] { RunNext(); });
}

void WorkerTurns::RunNext() noexcept {
    std::function<void()> call;
    {
        const std::lock_guard hold(lock);
        if (turns.empty()) return;
        const auto line = lines.find(turns.front());
        call = std::move(line->second.front());
        line->second.pop_front();
        if (line->second.empty()) {
            lines.erase(line);
            turns.pop_front();
        } else {
            turns.push_back(std::move(turns.front()));
            turns.pop_front();
        }
    }
    // A worker whose call throws would end, and the server with it.
    try {
        call();
    } catch (const std::exception& error) {
        Log::Write(Log::Kind::Error, std::string("A call of the server failed on a worker: ") + error.what());
    }
}

}  // namespace torvek::standin
