#pragma once

#include "game/accounts/http/RewardResponse.hpp"

namespace engine {
class Button;
class TextField;
} // namespace engine

namespace trovelle {

/// What was typed into a code field: a code, and perhaps blanks and a parameter.
struct TypedCode {
    static TypedCode Split(const std::string& text);

    std::string code;
    std::string parameter;
};

/// A field for codes. It asks the rewards service and, if that does not know the code, the cheats service.
class HttpPasswordRequest : public Component {
public:
    /// The rewards service accepted this code, which is in lower case.
    static inline Global<Event<const RewardResponse&, const std::string&>> OnSuccessCheat;
    static inline Global<Event<>> OnFailCheat;

    static std::string RewardsURL();
    static void RedeemCheat(const std::string& text);
    static void CallZeltCheat(const std::string& cheatName, const std::string& parameters);

    void OnButtonClick();

protected:
    void Awake() override;
    virtual void OnAccept() { OnButtonClick(); }

    Ref<engine::TextField> inputField;

private:
    Ref<engine::Button> acceptButton;

    DESCRIBED(HttpPasswordRequest);
};

} // namespace trovelle
