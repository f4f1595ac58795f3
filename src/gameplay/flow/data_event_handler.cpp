/*
 * Turns moments of play into tracked events. Each sender asks FlowManager for its state at the
 * time of the call and passes the resulting parameters to the framework. Callers must therefore
 * send an event before they move the cursors or reset the counters that it should report.
 */
#include "gameplay/flow/data_event_handler.h"

#include "framework/kivo_framework.h"
#include "gameplay/flow/flow_manager.h"
#include "template/save/data_service.h"
#include "template/services/levels/level_service.h"

namespace LookCloser {

using KivoGames::DataSystem::DataService;
using KivoGames::Framework::KivoFramework;
using KivoGames::LevelSystem::LevelService;
using providers::EventParameters;

namespace {

// InGameData adds the finds, the wrong taps and the elapsed time to what Position gives.
enum class Detail { Position, InGameData };

EventParameters PlayerState(Detail detail) {
    EventParameters parameters;
    FlowManager::Instance()->FillStateDictionary(parameters, detail == Detail::InGameData);
    return parameters;
}

void SendPressed(const std::string& eventName, const std::string& priceKey, bool isFree) {
    EventParameters parameters = PlayerState(Detail::InGameData);
    // The key differs by button, while the value is "Free" or "Ad" for both.
    parameters.emplace_back(priceKey, std::string(isFree ? "Free" : "Ad"));
    KivoFramework::TrackEvent(eventName, parameters);
}

} // namespace

void DataEventHandler::SendLevelStart() {
    const int levelNumber = LevelService::Instance()->currentLevelNumber;
    // A reference, so the assignment below updates the data service itself. With 7 stored, levels
    // 7 and 3 send nothing and level 8 sends the event and stores 8.
    int& lastSent = DataService::Instance()->lastLevelStartEventSent;
    if (lastSent < levelNumber) {
        lastSent = levelNumber;
        KivoFramework::TrackEvent("levelStart", PlayerState(Detail::Position));
    }
}

void DataEventHandler::SendSubStepStart() {
    KivoFramework::TrackEvent("subStepStart", PlayerState(Detail::Position));
}

void DataEventHandler::SendSubStepComplete() {
    KivoFramework::TrackEvent("subStepComplete", PlayerState(Detail::InGameData));
}

void DataEventHandler::SendLevelComplete() {
    KivoFramework::TrackEvent("levelComplete", PlayerState(Detail::InGameData));
}

void DataEventHandler::SendHintPressed(bool isFree) {
    SendPressed("hintPressed", "hintType", isFree);
}

void DataEventHandler::SendSkipPressed(bool isFree) {
    SendPressed("skipPressed", "skipType", isFree);
}

} // namespace LookCloser
