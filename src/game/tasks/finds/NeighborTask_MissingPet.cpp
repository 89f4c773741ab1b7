/*
 * Hides one runaway pet, whose id serves both as the activity to generate and as the key to its
 * decoy pictures. The id is settled on creation and kept in the record, along with the point
 * taken, so a resumed task hides the same pet again. Outdoors, one decoy is set on the pet's own
 * point as its host and others are scattered around the same hiding spot; in the house the pet is
 * placed without decoys. Collecting the pet adds progress and shows it on a banner.
 */
#include "engine/Describe.hpp"
#include "engine/base/Numbers.hpp"
#include "engine/base/Random.hpp"
#include "engine/render/Picture.hpp"
#include "game/presentation/banners/PopUpInfoDialogueController.hpp"
#include "game/presentation/hud/MainHudController.hpp"
#include "game/shell/localization/Localization.hpp"
#include "game/shell/manager/MirelGameManager.hpp"
#include "game/tasks/finds/SearchTask.hpp"
#include "game/tasks/hiding/Decoys.hpp"
#include "game/tasks/hiding/HidingSpotsManager.hpp"
#include "game/tasks/hiding/MissingObjectController.hpp"

namespace trovelle {
namespace {

// Gives the part of the path that is the pet's own. An id without an entry gives an empty text, so
// the pictures are then looked for in decoyResourcesPath itself.
std::string_view FolderOf(int petID) {
    static const std::map<int, std::string_view> folders{
        {2002, "/Dog"}, {2003, "/Snake"}, {2004, "/Duck"}, {2005, "/Crab"}, {2006, "/Ferret"}};
    return folders.contains(petID) ? folders.at(petID) : "";
}

} // namespace

struct MissingPetData {
    /// Pet ids, of which one is drawn unless petActivityID is given.
    std::vector<std::string> randomPets;
    int petActivityID = 0;
    std::string SpotID;
    Vec3 SpawnPosition{0};
    /// Each pet has its own decoys below this.
    std::string decoyResourcesPath;

    DESCRIBED(MissingPetData);
};

DESCRIBE(MissingPetData) {
    type.Field("randomPets", &MissingPetData::randomPets);
    type.Field("petActivityID", &MissingPetData::petActivityID);
    type.Field("SpotID", &MissingPetData::SpotID);
    type.Field("SpawnPosition", &MissingPetData::SpawnPosition);
    type.Field("decoyResourcesPath", &MissingPetData::decoyResourcesPath);
}

/// A pet that has run off: outdoors it hides under one of several decoys, and indoors it is in plain sight.
class NeighborTask_MissingPet : public SearchTask {
    void OnCreateTask(TaskRecord task) override {
        auto data = ReadValue<MissingPetData>(*task);
        // Zero and below count as not given. A drawn "2004" becomes 2004, while a text that is no
        // number becomes 0.
        if (data.petActivityID <= 0 && !data.randomPets.empty()) {
            data.petActivityID = engine::ParseInt(engine::Random::Pick(data.randomPets)).value_or(0);
        }
        Log::Info("PET ACTIVITY SELECTED {}", data.petActivityID);
        WriteValue(*task, data);
    }

    void FillFlowchart(const NeighborTrackeableTask& task, ZeltFlowchart& talk) const override {
        const auto data = ReadValue<MissingPetData>(task);
        NamePet(talk, data.petActivityID);
        NamePlace(talk, data.SpotID);
    }

    void Hide(const TaskRecord& task) override {
        auto data = ReadValue<MissingPetData>(*task);
        const auto pet = GenerateMissingObject(task, data.petActivityID);
        // Nothing has been taken or written yet at this stage, so a pet that cannot be generated
        // leaves the record as it was.
        if (!pet) {
            return;
        }
        data.SpawnPosition = TakePoint(data.SpotID, data.SpawnPosition);
        // Written before the decoys are made; data goes on to SpawnDecoysOutside with the point
        // just taken, where the host has to stand.
        WriteValue(*task, data);
        pet->SetMissingPet(data.petActivityID, task->NeighborID, data.SpawnPosition, data.SpotID);
        pet->onCollect.Add(Watch(task), [task] { OnCollectMissingItem(task); });
        PutAway(*pet, data.SpotID);
        if (data.SpotID != HidingSpotsManager::houseID) {
            SpawnDecoysOutside(task, data, pet);
        }
    }

    void SpawnDecoysOutside(const TaskRecord& task, const MissingPetData& data,
                            Ref<MissingObjectController> pet) const {
        const std::string_view folder = FolderOf(data.petActivityID);
        const std::string path = data.decoyResourcesPath + std::string(folder);
        const auto pictures = DecoySpriteLoader::LoadFromResources(path);
        // Checked before the first draw, because a picture cannot be picked from an empty list.
        // The pet stays hidden at its spot all the same.
        if (pictures.empty()) {
            Log::Error("FAIL TO FIND SPRITES TO {} {} {}", folder, pictures.size(), path);
            return;
        }
        const auto draw = [&] { return engine::Random::Pick(pictures); };
        // The host is made apart from the others, so it exists even where ScatterDecoys finds too
        // few points in sight. It needs no HoldPoint, as TakePoint has already taken this point
        // for the pet.
        const auto host = CreateDecoy(task, decoyTemplate, data.SpawnPosition, draw());
        // The flag marks the decoy that has the pet beneath it. The cast relies on the decoy being
        // a copy of decoyTemplate, which is of this type.
        host.As<DecoyWithHiddenPet>()->ConfigureDecoy(pet, true);

        // With the defaults Range(3, 6) gives 3, 4 or 5, so at most 6 decoys stand there with the
        // host. Each picture is drawn separately, and the same one may come up twice.
        std::vector<Ref<engine::Picture>> others(engine::Random::Range(minDecoys, maxDecoys));
        std::ranges::generate(others, draw);
        for (const auto decoy : ScatterDecoys(task, decoyTemplate, data.SpotID, others)) {
            // These get the pet as well, but with the flag off.
            decoy.As<DecoyWithHiddenPet>()->ConfigureDecoy(pet, false);
        }
    }

    static void OnCollectMissingItem(const TaskRecord& task) {
        AddProgress(task);
        const auto banner = MirelGameManager::MainHud()->PopUpInfoDialogue();
        banner->ShowPopup(Localization::GetFormat("Task_FindPetDialogue", GiverName(task)), {}, {}, false, 0,
                          false);
        // The id is read from the record, where OnCreateTask put it, and goes to the banner as
        // text.
        banner->ShowPet(std::to_string(ReadValue<MissingPetData>(*task).petActivityID));
    }

    /// How many decoys stand beside the host; the greater bound is excluded.
    int minDecoys = 3;
    int maxDecoys = 6;
    Ref<DecoyWithHiddenPet> decoyTemplate;

    DESCRIBED(NeighborTask_MissingPet);
};

DESCRIBE(NeighborTask_MissingPet, SearchTask) {
    type.Field("minDecoys", &NeighborTask_MissingPet::minDecoys);
    type.Field("maxDecoys", &NeighborTask_MissingPet::maxDecoys);
    type.Field("decoyTemplate", &NeighborTask_MissingPet::decoyTemplate).Required();
}

} // namespace trovelle
