#include "engine/Describe.hpp"
#include "game/house/places/SnapToRoom.hpp"
#include "game/tasks/NeighborTaskBase.hpp"

namespace trovelle {

/// Bring the view to each of a list of places, by the numbers of their SnapToRoom.
class NeighborTask_VisitPlaces : public NeighborTaskBase {
public:
    struct PlacesToVisit {
        std::vector<int> places;
        std::vector<int> visitedPlaces;

        DESCRIBED(PlacesToVisit);
    };

private:
    void OnCreateTask(TaskRecord task) override {
        task->Goal = static_cast<int>(ReadValue<PlacesToVisit>(*task).places.size());
    }

    void Listen(TaskRecord task) override {
        SnapToRoom::OnPlayerVisit->Add(Watch(task), [task](int place) {
            if (std::ranges::count(ReadValue<PlacesToVisit>(*task).places, place) > 0) {
                CountOnce(task, &PlacesToVisit::visitedPlaces, place);
            }
        });
    }

    // A visit counts from the moment the favour is asked, as its listener does not wait for the answer, and
    // listens on after a refusal.
    bool CountsWhileOffered(const NeighborTrackeableTask& /*task*/) const override { return true; }

    DESCRIBED(NeighborTask_VisitPlaces);
};

DESCRIBE(NeighborTask_VisitPlaces::PlacesToVisit) {
    type.Field("places", &PlacesToVisit::places);
    type.Field("visitedPlaces", &PlacesToVisit::visitedPlaces);
}

DESCRIBE(NeighborTask_VisitPlaces, NeighborTaskBase) {}

} // namespace trovelle
