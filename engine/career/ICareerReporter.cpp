/*
 * Keeps one reporter for the process. Plugging in another replaces it, and the pointer from Find
 * does not own it.
 */
#include "engine/career/ICareerReporter.h"

#include <utility>

#include "platform/ProcessWide.h"

namespace torvek {

void ICareerReporter::Plug(std::shared_ptr<ICareerReporter> reporter) {
    ProcessWide<std::shared_ptr<ICareerReporter>>() = std::move(reporter);
}

ICareerReporter* ICareerReporter::Find() {
    return ProcessWide<std::shared_ptr<ICareerReporter>>().get();
}

}  // namespace torvek
