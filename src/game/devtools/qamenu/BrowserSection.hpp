#pragma once

#include "game/devtools/qamenu/CheatsUISection.hpp"

namespace engine {
class Button;
class ScrollView;
class TextField;
} // namespace engine

namespace trovelle {

/// A section that lists groups, opens one to show its rows, and can be searched.
class BrowserSection : public CheatsUISection {
public:
    void Enable() override;
    void OnReturnButtonClick();

protected:
    static constexpr size_t mostMatches = 15;

    void Awake() override;

    virtual std::vector<std::string> Groups() const = 0;
    virtual bool IsMarked(const std::string& /*group*/) const { return false; }
    /// Those of the open group, or of all groups, that match the filter. Only one of the two can be empty.
    virtual void AddRows(const std::string& group, const std::string& filter) = 0;
    virtual void OnViewChanged() {}

    /// Empty while the groups are listed.
    const std::string& OpenGroup() const { return openGroup; }
    Ref<Node> Rows() const;

private:
    void Open(std::string group);
    void Rebuild();
    void AddGroupButton(const std::string& group);

    Ref<engine::ScrollView> list;
    Ref<engine::Button> groupTemplate;
    Ref<engine::TextField> filterText;
    Ref<engine::Button> filterClear;
    Ref<engine::Button> returnButton;

    std::string openGroup;

    DESCRIBED(BrowserSection);
};

/// A row whose panel folds out when it is pressed. Of the rows of a list, one is open at a time.
class FoldingRow : public Component {
public:
    void OnClickOption();

protected:
    virtual void OnFolded(bool /*open*/) {}

private:
    Ref<Node> Panel;

    DESCRIBED(FoldingRow);
};

/// Takes the rows out of a list at once, so that it can be filled again in the same frame.
void ClearRows(Node& list);

} // namespace trovelle
