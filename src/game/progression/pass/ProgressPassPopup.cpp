#include "engine/Describe.hpp"
#include "engine/animation/Tween.hpp"
#include "engine/ui/widgets/ScrollView.hpp"
#include "game/presentation/navigation/ModalWithClosePopup.hpp"

namespace trovelle {
namespace {

constexpr float switchSeconds = 0.3f;

} // namespace

/// The pass and the daily quests, as sections side by side that slide into view.
class ProgressPassPopup : public ModalWithClosePopup {
public:
    void Open() override {
        ModalWithClosePopup::Open();
        SwitchToTab(0);
    }

    /// Ignored while a switch is running.
    void SwitchToTab(int tab) {
        const int last = sectionsParent->ChildCount() - 1;
        if (scrolling.IsRunning() || tab > last) {
            return;
        }
        for (int i = 0; i < std::ssize(selectedTabs); ++i) {
            selectedTabs[i]->SetActive(i == tab);
        }
        const float target = tab <= 0 ? 0 : static_cast<float>(tab) / last;
        if (target == position) {
            return;
        }
        const auto scroll = [this](float share) { scrollRect->SetHorizontalNormalizedPosition(share); };
        scrolling = engine::Tween::Value(this, std::exchange(position, target), target, switchSeconds, scroll)
                        .Eased(engine::Ease::InOutQuint);
    }

private:
    Ref<Node> sectionsParent;
    /// Only the tabs move it.
    Ref<engine::ScrollView> scrollRect;
    /// The selected look of each section's tab.
    std::vector<Ref<Node>> selectedTabs;

    float position = 0;
    engine::Tween scrolling;

    DESCRIBED(ProgressPassPopup);
};

DESCRIBE(ProgressPassPopup, ModalWithClosePopup) {
    type.Field("sectionsParent", &ProgressPassPopup::sectionsParent).Required();
    type.Field("scrollRect", &ProgressPassPopup::scrollRect).Required();
    type.Field("selectedTabs", &ProgressPassPopup::selectedTabs);
    type.Method("SwitchToTab", &ProgressPassPopup::SwitchToTab);
}

} // namespace trovelle
