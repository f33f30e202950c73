/*
 * Moves the names of one task from those to find to those in flight, and complains on the console
 * about text keys that lead to no text.
 */
#include "src/Screens/Level/Task.h"

#include <utility>

#include "engine/core/app/Console.h"
#include "engine/core/resources/Localization.h"

using namespace Orvane;

CTask::CTask(std::string singularKey, std::string pluralKey)
    : m_singularKey(std::move(singularKey)), m_pluralKey(std::move(pluralKey)) {
    CheckLocalizationKey(m_singularKey);
    CheckLocalizationKey(m_pluralKey);
}

void CTask::OnObjectFound(const std::string& name) {
    // With two to find, one find leaves 1 to find and 1 in flight. The sum stays 2 until
    // RemoveObjectInFlight.
    m_toFind.erase(name);
    m_inFlight.insert(name);
}

void CTask::CheckLocalizationKey(const std::string& key) {
    const CLocalization& texts = CLocalization::Instance();
    // An empty key passes, since the plural is optional.
    if (key.empty() || (texts.HasString(key) && !texts.GetString(key).empty())) {
        return;
    }
    ConsolePrint(texts.HasString(key) ? "WARNING: String \"" + key + "\" has empty localization"
                                      : "ERROR: String \"" + key + "\" was not found in localization");
    ConsoleOpen();
}
