#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>

#include "engine/core/persistence/IDataSaver.h"

namespace torvek {

// The save store for tests and benchmarks. It serialises like the real one, and keeps the bytes in this object and its
// twins.
class MemoryDataSaver final : public IDataSaver {
public:
    MemoryDataSaver() : MemoryDataSaver(std::make_shared<Shelf>()) {}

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
    std::shared_ptr<IDataSaver> MakeTwin() override;

    struct Shelf {
        std::mutex mutex;
        std::map<std::string, Folder> folders;
    };
    explicit MemoryDataSaver(std::shared_ptr<Shelf> shared)
        : shelf(std::move(shared)), mutex(shelf->mutex), folders(shelf->folders) {}

    const std::shared_ptr<Shelf> shelf;
    std::mutex& mutex;
    std::map<std::string, Folder>& folders;
};

}  // namespace torvek
