#pragma once

#include <memory>
#include <vector>

namespace torvek {

class UniversityData;
struct UniversityMetadata;

// What the draft needs of the college programs, whose engine lives above the core.
class IUniversityDirectory {
public:
    virtual ~IUniversityDirectory() = default;

    // The career's programs, loaded if need be; empty while it has none.
    virtual std::vector<std::shared_ptr<UniversityData>> GetListUniversities() = 0;
    virtual const UniversityMetadata* GetMetadataById(int id) const = 0;
    virtual void SaveListUniversities() = 0;
    virtual void OnDraftEnded() = 0;  // ranks the programs by their drafted prospects; does not save
};

}  // namespace torvek
