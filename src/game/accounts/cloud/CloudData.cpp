#include "game/accounts/cloud/CloudData.hpp"

#include "engine/Describe.hpp"
#include "engine/base/Record.hpp"
#include "engine/base/Text.hpp"
#include "engine/device/Preferences.hpp"
#include "game/core/save/PersistentVariable.hpp"
#include "game/core/save/SaveManager.hpp"
#include "game/shell/time/NTimeManager.hpp"

namespace trovelle {
namespace {

const PersistentVariable<engine::DateTime> savedDate("System:SaveDate");
const PersistentVariable<std::string> savedCloudID("System:CloudID");
const PersistentVariable<std::string> savedHash("System:Hash");

// A part holds a few texts and a summary of some tens of items; the save itself is one text. Parsed whole,
// megabytes of small values from a stranger would grow into gigabytes of tree.
constexpr size_t mostPartValues = 10'000;
constexpr int deepestPart = 8;

template <class Part>
void Overwrite(Part& part, const std::string& json) {
    engine::ReadContext context;
    engine::Codec<Part>::Read(part, engine::Json::ParseBounded(json, mostPartValues, deepestPart), context);
}

bool Agree(const std::vector<CloudItemsData>& local, const std::vector<CloudItemsData>& cloud) {
    const auto value = &CloudItemsData::value;
    return std::ranges::mismatch(local, cloud, {}, value, value).in1 == local.end();
}

} // namespace

DESCRIBE(CloudData) {
    type.Field("saveManagerData", &CloudData::saveManagerData);
    type.Field("date", &CloudData::date);
    type.Field("saveGUID", &CloudData::saveGUID);
    type.Field("cloudID", &CloudData::cloudID);
    type.Field("cloudDatas", &CloudData::cloudDatas);
}

std::string CloudData::SavedCloudID() {
    return savedCloudID.Value();
}

void CloudData::ResetData() {
    Log::Info(" - ResetData");
    engine::Preferences::DeleteAll();
    SaveManager::RestartCollection();
}

std::string CloudData::Serialize() const {
    return engine::ToJson(*this);
}

void CloudData::Deserialize(const std::string& json) {
    Overwrite(*this, json);
}

void CloudData::UploadLocalDataToCloud(const std::string& uid) {
    cloudDatas = LocalData::Instance()->Summary();
    if (saveGUID.empty()) {
        saveGUID = engine::Guid::NewGuid().ToString();
    }
    if (cloudID.empty()) {
        cloudID = uid;
    }
    const engine::DateTime now = NTimeManager::CurrentTime();
    date = engine::ToText(now.Ticks());
    Log::Info(" - UploadLocalDataToCloud, SaveDate: {}", date);

    savedCloudID.SetValue(cloudID);
    savedDate.SetValue(now);
    savedHash.SetValue(saveGUID);
    SaveManager::Serialize();
    saveManagerData = SaveManager::MakeBackup();
}

CloudData::Comparison CloudData::CompareSaves() const {
    const std::optional<int64_t> cloudTicks = engine::ParseLong(date);
    if (!cloudTicks) {
        // Whoever answers may send a date of megabytes.
        Log::Info("Error parsing date: ({})", engine::Excerpt(date));
    }
    // A save that was never uploaded has the date 0, and is not the same as a copy that has none.
    const bool sameUpload = cloudTicks == savedDate.Value().Ticks();
    return sameUpload || Agree(LocalData::Instance()->Summary(), cloudDatas) ? Comparison::Local
                                                                             : Comparison::User;
}

DESCRIBE(CloudAvatarData) {
    type.Field("avatarDatas", &CloudAvatarData::avatarDatas);
}

std::string CloudAvatarData::Serialize() const {
    return engine::ToJson(*this);
}

void CloudAvatarData::Deserialize(const std::string& json) {
    Overwrite(*this, json);
}

} // namespace trovelle
