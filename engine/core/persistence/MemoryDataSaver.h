#pragma once

#include <map>
#include <mutex>
#include <string>

#include "engine/core/persistence/IDataSaver.h"

namespace torvek {

// The save store for tests and benchmarks. It serialises like the real one, and keeps the bytes in this object.
class MemoryDataSaver final : public IDataSaver {
public:
    void DeleteAll() override;
    void CopySaveFolder() override;
    void RestoreSaveFolder() override;

private:
    using Folder = std::map<std::string, std::string>;

    void Write(Place place, Bytes bytes) override;
    Task<> WriteAsync(Place place, Bytes bytes) override;
    Bytes Read(const Place& place) override;
    std::vector<std::string> ListFolders() override;
    std::vector<std::string> ListKeys(const std::string& folder) override;

    std::mutex mutex;
    std::map<std::string, Folder> folders;
};

}  // namespace torvek
