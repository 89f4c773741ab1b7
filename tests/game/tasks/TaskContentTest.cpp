/*
 * Checks the task content that neighbours offer against what the game needs in order to run it.
 * Before a test the fixture builds the managers, then flattens the behaviours of the whole roster
 * into one list of offers, pairing each random task with its giver, its behaviour and the type
 * name of its task asset. The tests walk that list, reading a task's Value and its flowchart, and
 * name the giver and behaviour when something does not fit. The offers point into the roster's own
 * data, so that data must stay loaded and unchanged while they are in use.
 */
#include <gmock/gmock.h>

#include "engine/base/Record.hpp"
#include "engine/base/TypeInfo.hpp"
#include "engine/flowchart/Block.hpp"
#include "engine/flowchart/Command.hpp"
#include "game/dialogue/ZeltFlowchart.hpp"
#include "game/dressing/styling/StepsStyle.hpp"
#include "game/narrative/catalogue/NActivityData.hpp"
#include "game/neighbours/roster/CharacterIds.hpp"
#include "game/neighbours/roster/NeighborData.hpp"
#include "game/neighbours/roster/NeighborsManager.hpp"
#include "game/shell/manager/MirelGameManager.hpp"
#include "game/tasks/NeighborTaskBase.hpp"
#include "game/tasks/NeighborTaskManager.hpp"
#include "support/Frames.hpp"

namespace trovelle {
namespace {

/// One task as a neighbour offers it.
struct Offer {
    const NeighborData* giver = nullptr;
    const ActivitiesBehaviour* behaviour = nullptr;
    // Points at an element inside the behaviour's randomTask vector, so anything that makes the
    // vector reallocate leaves it dangling.
    const ActivitiesBehaviour::TaskBehaviour* task = nullptr;
    // The asset's registered type name, such as NeighborTask_DeliverItem, which decides how Value
    // is read; it is not the taskID, the key of the asset.
    std::string kind;
};

class TaskContent : public testing::Test {
protected:
    void SetUp() override {
        for (const char* manager : {"Economy", "FurnitureDatabase", "Neighbourhood", "Tasks"}) {
            support::Build(fmt::format(R"({{ "use": "scenes/game/managers/{}" }})", manager));
        }
        for (const auto& record : MirelGameManager::NeighborsManager()->NeighborsInfoDatas()) {
            for (const ActivitiesBehaviour* behaviour : record->AllBehaviours()) {
                // Taken by reference because the element's address is kept in the offer; a copy
                // would be gone by the next turn of the loop.
                for (const auto& task : behaviour->randomTask) {
                    const auto type = MirelGameManager::NeighborTaskManager()->GetTaskData(task.taskID);
                    // A fatal failure in SetUp also skips the test body, so no test runs on a
                    // half-filled list, and the dereference below never meets a null.
                    ASSERT_TRUE(type) << task.taskID;
                    // typeid of a reference to a polymorphic object gives its dynamic type, so
                    // kind becomes the derived task rather than NeighborTaskBase.
                    const NeighborTaskBase& asset = *type;
                    const std::string kind(engine::TypeInfo::Of(typeid(asset)).Name());
                    offers.push_back({record.Get(), behaviour, &task, kind});
                }
            }
        }
    }

    /// The zones where each neighbour is about, from the activities that bring them.
    static std::map<std::string, std::set<int>> ZonesOfNeighbours() {
        std::map<std::string, std::set<int>> zones;
        for (const auto& activity : engine::Assets::LoadAll<NActivityData>(NActivityData::folder)) {
            for (const CharacterIds each : engine::EnumValues<CharacterIds>()) {
                // The activity's data name need only begin the enumerator's name, so one activity
                // may bring several neighbours.
                if (engine::EnumName(each).starts_with(activity->DataName())) {
                    // The integer division drops an activity's place within its scene: were
                    // idsPerScene 100, ids 300 to 399 would all give zone 3.
                    zones[CharacterIdsExtensions::GetID(each)].insert(activity->Id() /
                                                                      NActivityData::idsPerScene);
                }
            }
        }
        return zones;
    }

    static std::string Where(const Offer& offer) {
        return offer.giver->CharacterName() + "/" + offer.behaviour->Name;
    }

    std::vector<Offer> offers;
};

// Each kind of task is offered by somebody in ordinary play, in a conversation that has what its kind runs.
TEST_F(TaskContent, EveryTaskIsOfferedInAConversationThatHasTheBlocksItsKindRuns) {
    std::set<std::string> offered;
    for (const Offer& offer : offers) {
        // A tutorial's offer does not count as ordinary play, yet its conversation is still
        // checked for blocks below.
        if (!offer.behaviour->isTutorial) {
            offered.insert(offer.task->taskID);
        }
        const auto talk = offer.task->Flowchart();
        ASSERT_TRUE(talk) << Where(offer);
        std::vector<std::string> blocks = {"Init", "ResumeTask"};
        const engine::Json& value = offer.task->Value;
        // Asks for one block per list entry, numbered from zero: two Neighbors need Dialogue_0 and
        // Dialogue_1.
        const auto numbered = [&](const char* block, const char* list) {
            for (size_t index = 0; index < value[list].Items().size(); ++index) {
                blocks.push_back(fmt::format("{}_{}", block, index));
            }
        };
        // A kind without a branch here needs no more than the two common blocks.
        if (offer.kind == "NeighborTask_RestoreSpot") {
            blocks.push_back("FinishUnlock");
        } else if (offer.kind == "NeighborTask_ScavengerHunt") {
            blocks.insert(blocks.end(), {"Obj_FindClue", "Complate"});
        } else if (offer.kind == "NeighborTask_FindPetCollar") {
            blocks.push_back("Pre_Intro");
        } else if (offer.kind == "NeighborTask_DeliverItem") {
            blocks.push_back("Deliver");
        } else if (offer.kind == "NeighborTask_TalkToActive") {
            blocks.push_back("FirstTalk");
        } else if (offer.kind == "NeighborTask_MultyDialogue") {
            numbered("Dialogue", "Neighbors");
        } else if (offer.kind == "NeighborTask_MultyMissingObjects") {
            numbered("Obj_Find", "InventoriesID");
        } else if (offer.kind == "NeighborTask_MultipleMissingPet") {
            numbered("Pet_Find", "PetActivitiesID");
        }
        for (const std::string& block : blocks) {
            EXPECT_TRUE(talk->HasBlock(block)) << Where(offer) << " lacks " << block;
        }
    }
    // The check the other way round: an asset under Tasks whose key no ordinary offer uses is
    // content that a player could not reach.
    for (const auto& type : engine::Assets::LoadAll<NeighborTaskBase>("Tasks")) {
        EXPECT_TRUE(offered.contains(type->Key())) << "nobody offers " << type->Key();
    }
}

// A pet is one of the five that have pictures and decoys, and whoever must be met is met where the giver is.
TEST_F(TaskContent, PetsAreKnownAndThoseToMeetShareAZoneWithTheGiver) {
    // Ids come as text or as numbers, so "2004" and 2004 both pass, while 2007 fails either way.
    const auto isPet = [](const engine::Json& id) {
        const int pet = id.IsText() ? std::stoi(id.AsText()) : id.AsInt();
        return pet >= 2002 && pet <= 2006;
    };
    const auto zones = ZonesOfNeighbours();
    const auto meets = [&](const Offer& offer, const std::string& other) {
        // at() throws for a neighbour whom no activity brings anywhere, which fails the test
        // instead of passing over them. A giver in zones 1 and 2 meets one in 2 and 3 by way of 2.
        const auto& mine = zones.at(offer.giver->ID());
        return std::ranges::any_of(zones.at(other), [&](int zone) { return mine.contains(zone); });
    };
    int checked = 0;
    for (const Offer& offer : offers) {
        const engine::Json& value = offer.task->Value;
        std::vector<engine::Json> pets = value["randomPets"].Items();
        std::ranges::copy(value["PetActivitiesID"].Items(), std::back_inserter(pets));
        // Value may be plain text, as it is for a talk, so it must be known to be an object before
        // a key is looked for.
        if (value.IsObject() && value.Find("petActivityID")) {
            pets.push_back(value["petActivityID"]);
        }
        for (const engine::Json& pet : pets) {
            EXPECT_TRUE(isPet(pet)) << Where(offer) << " " << pet.Dump();
        }

        std::vector<std::string> others;
        for (const char* list : {"RandomNeighbors", "Neighbors"}) {
            for (const engine::Json& other : value[list].Items()) {
                others.push_back(other.AsText());
            }
        }
        // For this kind the whole Value is the ID of the neighbour to meet.
        if (offer.kind == "NeighborTask_TalkToActive") {
            others.push_back(value.AsText());
        }
        for (const std::string& other : others) {
            EXPECT_NE(other, offer.giver->ID()) << Where(offer);
            EXPECT_TRUE(meets(offer, other)) << Where(offer) << " never meets " << other;
            ++checked;
        }
    }
    // Without this floor, a renamed key would leave the lists empty and the test would pass with
    // nothing checked.
    EXPECT_GE(checked, 4) << "the deliveries and the talks were all found";
}

// The styling screen shows each step's items in the same cells, so a step with fewer would leave some behind.
TEST_F(TaskContent, AStylingHasTwoStepsOrMoreOfEqualLength) {
    int stylings = 0;
    for (const Offer& offer : offers) {
        for (const auto& block : offer.task->Flowchart()->Blocks()) {
            for (const auto& command : block->Commands()) {
                const engine::Command& each = *command;
                const auto& type = engine::TypeInfo::Of(typeid(each));
                const auto steps = type.FindField(command.get(), "StepStyles").As<std::vector<StepsStyle>>();
                // Other commands are passed over, and so is one whose StepStyles cannot be had as
                // a list of steps.
                if (type.Name() != "OpenStyleMe" || !steps) {
                    continue;
                }
                ++stylings;
                EXPECT_GE(steps->size(), 2u) << Where(offer);
                for (const StepsStyle& step : *steps) {
                    // front() is reached only inside the loop, so an empty list fails the size
                    // check above without being read here.
                    EXPECT_EQ(step.items.size(), steps->front().items.size()) << Where(offer);
                }
            }
        }
    }
    // Keeps the test from passing because the command or its field was renamed and no styling was
    // found.
    EXPECT_GT(stylings, 0);
}

} // namespace
} // namespace trovelle
