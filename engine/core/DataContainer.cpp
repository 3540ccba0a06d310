/*
 * Gives out the services, resource tables and narrative engines that callers share. The services
 * are put in from outside and only checked here, while tables and engines are made by the first
 * getter that needs them and then kept. The engines come from the factories in Wiring, which must
 * be filled before Init or an engine getter runs.
 */
#include "engine/core/DataContainer.h"

#include "engine/core/model/IdleGenerator.h"
#include "engine/core/model/TeamData.h"
#include "engine/core/narrative/IKelvarEngine.h"
#include "engine/core/narrative/INeverendingEngine.h"
#include "engine/core/narrative/IPersonaEngine.h"
#include "engine/core/narrative/IPostmanEngine.h"
#include "engine/core/persistence/JsonConverter.h"
#include "engine/core/util/Require.h"
#include "platform/ProcessWide.h"

namespace torvek {
namespace {

template <class Table>
const Table& LoadOnce(std::shared_ptr<const Table>& cached, std::string_view resource) {
    // The cache is set only after the load has returned, so a load that throws leaves it null and
    // the next call tries again.
    if (!cached) cached = std::make_shared<const Table>(JsonConverter::FromResFile<Table>(resource));
    return *cached;
}

// An engine is kept only once it has its templates, so one that failed to load them is tried again.
template <class Engine>
Engine& MakeOnce(std::shared_ptr<Engine>& cached, const std::function<std::shared_ptr<Engine>()>& make,
                 std::string_view what) {
    if (!cached) {
        const std::shared_ptr<Engine> engine = make ? make() : nullptr;
        // With no factory the pointer is null, and Require throws with the name in `what` before
        // Init is reached.
        Require(engine, what).Init();
        cached = engine;
    }
    return *cached;
}

}  // namespace

DataContainer& DataContainer::Instance() {
    return ProcessWide<DataContainer>();
}

void DataContainer::Init() {
    getTeamData();
    GetPostmanEngine();
    GetPersonaEngine();
    GetKelvarEngine();
    getListLastNames();
    GetNeverendingEngine();
}

void DataContainer::RestartGame() {
    idleGeneratorsData.reset();
    minorTeam.reset();
    Player.reset();
    TemporaryTeam.reset();
    listWatchList.reset();

    // The article engine stays: it holds nothing of a career.
    neverendingEngine.reset();
    postmanEngine.reset();
    personaEngine.reset();

    // These run last, when the career caches above are already empty. A step that called GetPlayer
    // here would load from the current slot and fill its cache again.
    for (const auto& restart : Wiring.restartSteps) restart();
}

IDataSaver& DataContainer::GetDataSaver() const {
    return Require(DataSaver, "save store");
}

const IStringProvider& DataContainer::GetStringProvider() const {
    return Require(StringProvider, "string provider");
}

IAnalyticsSender& DataContainer::GetAnalyticsSender() const {
    return Require(AnalyticsSender, "analytics sender");
}

const TeamData& DataContainer::getTeamData() {
    return LoadOnce(teamData, "Data/teams");
}

const std::vector<std::string>& DataContainer::getListLastNames() {
    // An empty list stands for not loaded yet, so a resource without names would be read again at
    // each call.
    if (listLastNames.empty()) listLastNames = JsonConverter::FromResFile<std::vector<std::string>>("Data/lastnames");
    return listLastNames;
}

const IdleGeneratorsData& DataContainer::GetIdleGeneratorsData() {
    return LoadOnce(idleGeneratorsData, "Data/generators");
}

IPostmanEngine& DataContainer::GetPostmanEngine() {
    return MakeOnce(postmanEngine, Wiring.makePostmanEngine, "inbox engine");
}

IPersonaEngine& DataContainer::GetPersonaEngine() {
    return MakeOnce(personaEngine, Wiring.makePersonaEngine, "feed engine");
}

IKelvarEngine& DataContainer::GetKelvarEngine() {
    return MakeOnce(kelvarEngine, Wiring.makeKelvarEngine, "article engine");
}

INeverendingEngine& DataContainer::GetNeverendingEngine() {
    return MakeOnce(neverendingEngine, Wiring.makeNeverendingEngine, "story engine");
}

}  // namespace torvek
