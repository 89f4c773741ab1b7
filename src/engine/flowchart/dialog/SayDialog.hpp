#pragma once

#include "engine/flowchart/dialog/Writer.hpp"

namespace engine {

class Character;
class Image;
class Picture;
class Text;

/// The window in which a line is said: a speaker's name and picture, and a Writer beside this component.
class SayDialog : public Component {
public:
    /// The one that spoke last; may be empty.
    static Ref<SayDialog> ActiveSayDialog();

    /// Shows the window, in place of any other.
    virtual void Say(SpokenLine line);
    virtual void SetCharacter(Ref<Character> character);
    /// No picture hides the image.
    void SetCharacterImage(Ref<Picture> picture);
    /// An empty name hides the name plate.
    void SetCharacterName(std::string_view name, Color color);
    std::string NameText() const;
    void SetNameText(std::string_view name);

    /// Whether the window goes once no line is up.
    void SetFadeWhenDone(bool value) { fadeWhenDone = value; }
    /// Drops the line that is up, and lets the window go.
    void ResetWriter();

    Ref<Writer> GetWriter() const { return GetComponent<Writer>(); }

protected:
    virtual void ShowNameColor(Color color);
    /// The window has been done with its last line for long enough to be sure that no other follows.
    virtual void Close(float secondsSinceDone) = 0;

private:
    void LateUpdate() override;

    Ref<Text> nameText;
    Ref<Node> namePlate;
    Ref<Image> characterImage;

    Ref<Character> speakingCharacter;
    bool fadeWhenDone = true;
    float secondsIdle = 0;

    DESCRIBED(SayDialog);
};

} // namespace engine
