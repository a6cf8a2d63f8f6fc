/*
 * Makes the object that carries the DataManager and loads the shipped documents, their digests and
 * the language tables into it. All loading happens inside build, so one handler there covers a
 * failure in any of it.
 */
#include "scenes/data_manager_template.h"

#include "core/data_manager.h"
#include "core/fatal_error.h"
#include "engine/audio/mixer.h"
#include "engine/format/json.h"
#include "engine/scene/object.h"
#include "engine/storage/resources.h"
#include "scenes/saving_notice.h"

namespace ember {
namespace {

void attachDocuments(DataManager& manager) {
    const auto document = [](const std::string& name) { return resources().textAsset("data/" + name + ".xml"); };
    manager.xmlPrice = document("Price");
    manager.xml_TowerData = document("TowerData");
    manager.xml_UnitEnemyData = document("UnitEnemyData");
    manager.xml_StrikeData = document("StrikeData");
    manager.xmlUpgradeData = document("UpgradeData");
    manager.xmlUserData = document("UserData");
    manager.xmlUserDataLevels = document("UserDataLevels");
    manager.xmlUserDataUpgradeStatus = document("UserDataUpgradeStatus");

    // Digests are stored under the names that digests.json uses as keys.
    const Json digests = parseJson(resources().text("digests.json"), "digests.json");
    for (const auto& [name, digest] : digests.items()) manager.expectedDigests[name] = digest;
}

void attachLanguages(DataManager& manager) {
    // The first table stands in for a language that is missing.
    const std::string english = "lang/English.xml";
    manager.xmlLanguage = {resources().textAsset(english)};
    // English is already in front, so the listing must skip it or it would appear twice.
    for (const auto& name : resources().list("lang", ".xml"))
        if (name != english) manager.xmlLanguage.push_back(resources().textAsset(name));
}

void build(Object& object) {
    object.tag = DataManager::objectTag;
    auto& manager = object.add<DataManager>();
    // Set before loading, so the mixer and the notice are in place even when a document fails.
    manager.AudioMixerMaster = &mixer();
    manager.notSavingPresenter = showNotSavingNotice;
    try {
        attachDocuments(manager);
        attachLanguages(manager);
    } catch (const std::exception& error) {
        // A failure can leave the manager half filled, so it is disabled before the request to
        // quit.
        manager.setEnabled(false);
        quitBecauseOf("a file of the installation", error.what());
    }
}

}  // namespace

Template dataManagerTemplate() {
    return {"DataManager", build};
}

}  // namespace ember
