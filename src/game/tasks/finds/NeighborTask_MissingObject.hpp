#pragma once

#include "game/tasks/finds/SearchTask.hpp"

namespace trovelle {

/// One lost thing, at a hiding spot or indoors, among decoys.
class NeighborTask_MissingObject : public SearchTask {
public:
    struct MissingObjectData {
        /// 0 when it names no number.
        int ItemID() const;

        /// Inventory ids, of which one is drawn unless MissingObject is given.
        std::vector<std::string> RandomObjects;
        std::string SpotID;
        std::string MissingObject;
        Vec3 SpawnPosition{0};
        /// Empty for the asset's DecoyPath.
        std::string decoyResourcesPath;

        DESCRIBED(MissingObjectData);
    };

    void OnCreateTask(TaskRecord task) override;
    void FillFlowchart(const NeighborTrackeableTask& task, ZeltFlowchart& talk) const override;

protected:
    virtual void OnCollectMissingItem(const TaskRecord& task);

private:
    using Pictures = std::vector<Ref<engine::Picture>>;

    void Hide(const TaskRecord& task) override;
    void TrySpawnDecoysHouse(const TaskRecord& task, const Pictures& pictures, Vec3 objectPosition) const;

    int MissingObjectActivityID = 0;
    Ref<DecoyNormal> decoyTemplate;
    std::string DecoyPath;

    DESCRIBED(NeighborTask_MissingObject);
};

} // namespace trovelle
