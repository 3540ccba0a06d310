#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/DataContainer.h"
#include "engine/core/persistence/IDataSaver.h"

namespace torvek::test {

// A store in memory that notes its writes, and from a chosen one on loses them, as a killed process does, or refuses
// them, as a full disk does; or refuses all but those of one key. It has no lock and no backups.
class MortalSaver final : public IDataSaver {
public:
    void DeleteAll() override {}
    void CopySaveFolder() override {}
    void RestoreSaveFolder() override {}

    void RefuseWritesAfter(int writes) {
        writesLeft = writes;
        failsLoudly = true;
    }
    void AcceptWrites() {
        writesLeft = -1;
        failsLoudly = false;
        sparedKey.clear();
    }
    // Every write but those of `key` is refused, loudly.
    void RefuseWritesBut(std::string key) { sparedKey = std::move(key); }

    int CountDays() const {
        int count = 0;
        for (const auto& [place, bytes] : files) count += place.second.starts_with(DataContainer::PREFS_GAMEDAY);
        return count;
    }

    std::map<std::pair<std::string, std::string>, std::string> files;  // by folder and key
    std::vector<std::string> writtenKeys;                              // deletions too
    int writesLeft = -1;                                               // no limit
    bool failsLoudly = false;                                          // once none are left
    std::string sparedKey;                                             // when set, the only key written

private:
    void Write(Place place, Bytes bytes) override {
        if (!sparedKey.empty() && place.key != sparedKey) throw std::runtime_error("The disk is full");
        if (writesLeft == 0 && failsLoudly) throw std::runtime_error("The disk is full");
        if (writesLeft == 0) return;
        --writesLeft;
        writtenKeys.push_back(place.key);
        if (bytes) {
            files[{place.folder, place.key}] = std::move(*bytes);
        } else {
            files.erase({place.folder, place.key});
        }
    }

    Task<> WriteAsync(Place place, Bytes bytes) override {
        const TaskSource<> source;
        Task<> task = source.GetTask();
        source.CompleteWith([&] { Write(place, bytes); });
        return task;
    }

    Bytes Read(const Place& place) override {
        const auto file = files.find({place.folder, place.key});
        return file == files.end() ? std::nullopt : Bytes(file->second);
    }
};

}  // namespace torvek::test
