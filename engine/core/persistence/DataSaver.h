#pragma once

#include <functional>

#include "engine/core/persistence/IDataSaver.h"

namespace torvek {

// The save store on files. Each object has its own current slot; all share the files and the one SaveQueue.
class DataSaver final : public IDataSaver {
public:
    // So that the user can be told, whoever asked for the write. It is called on the main thread.
    static void OnWriteFailed(std::function<void()> listener);
    // Instead of that, when the folder of the saves has moved or gone while the game ran: nothing is saved any more.
    static void OnFolderGone(std::function<void()> listener);

    void Init() override;
    void DeleteAll() override;
    void CopySaveFolder() override;
    void RestoreSaveFolder() override;

private:
    void Write(Place place, Bytes bytes) override;
    Task<> WriteAsync(Place place, Bytes bytes) override;
    void WriteAll(std::vector<std::pair<Place, Bytes>> writes) override;
    Bytes Read(const Place& place) override;
    std::vector<Reading> ReadEach(const std::vector<Place>& places) override;
    std::vector<std::string> ListFolders() override;
    std::vector<std::string> ListKeys(const std::string& folder) override;
    bool IsFolderOfItsOwn(const std::string& folder) override;
    void OnUnreadable(const Place& place) override;
    std::shared_ptr<IDataSaver> MakeTwin() override;
};

}  // namespace torvek
