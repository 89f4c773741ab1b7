#pragma once

#include "game/devtools/qamenu/BrowserSection.hpp"
#include "game/devtools/snapshots/SnapShot.hpp"

namespace engine {
class Text;
class Toggle;
} // namespace engine

namespace trovelle {

/// The row of one snapshot. It folds out to the details, where the name and the description can be edited.
class SnapshotUIElement : public FoldingRow {
public:
    void Initialize(SnapShotPtr shown, Callback<bool> onSelected);

private:
    void OnFolded(bool open) override;
    void ShowTexts();
    void SetEditing(bool editing);
    void OnEdit() { SetEditing(true); }
    void OnCancel() { SetEditing(false); }
    void OnSave();
    void OnImportantChanged(bool on);

    Ref<engine::Text> title;
    Ref<engine::Text> summary;
    Ref<engine::Text> details;
    Ref<engine::Text> kind;
    Ref<engine::Text> idInServer;
    Ref<Node> InServer;
    Ref<engine::Toggle> selected;
    Ref<engine::Toggle> important;
    Ref<Node> viewer;
    Ref<Node> editor;
    Ref<engine::TextField> titleEditor;
    Ref<engine::TextField> descriptionEditor;

    SnapShotPtr snapShot;

    DESCRIBED(SnapshotUIElement);
};

} // namespace trovelle
