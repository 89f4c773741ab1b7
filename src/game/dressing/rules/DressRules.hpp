#pragma once

#include "game/dressing/rules/DressRule.hpp"

// The kinds of rule. Their lists pair off with a zone's renderers or parts, as far as the shorter one goes.
namespace trovelle {

/// The picture of each renderer. It holds keys, so that a picture is read only once somebody wears it.
class DressRuleSprite : public DressRule {
public:
    std::string_view UniqueGUID() const override { return "3bcdd363-612d-4191-91fb-a2b60255a8f3"; }
    void LoadRule(const DressZoneTarget& target) const override;
    void UnloadRule(const DressZoneTarget& target) const override;
    void SetRule(const DressZoneTarget& target) override;
    const std::vector<std::string>& Sprites() const { return sprite; }

private:
    std::vector<std::string> sprite;

    DESCRIBED(DressRuleSprite);
};

/// The sprite rule of a dress that empties its zone.
class DressRuleSpriteNull : public DressRuleSprite {
public:
    std::string_view UniqueGUID() const override { return "77a4c3ef-66dd-e4d9-7a34-27778b31cb31"; }
    void LoadRule(const DressZoneTarget& target) const override;

    DESCRIBED(DressRuleSpriteNull);
};

/// The tint of each renderer.
class DressRuleSpriteColor : public DressRule {
public:
    std::string_view UniqueGUID() const override { return "a84bf1c6-8a71-40cc-b6da-0bb25f557380"; }
    void LoadRule(const DressZoneTarget& target) const override;
    void UnloadRule(const DressZoneTarget& target) const override;
    void SetRule(const DressZoneTarget& target) override;
    const std::vector<Color>& SpriteColors() const { return spriteColor; }

private:
    std::vector<Color> spriteColor;

    DESCRIBED(DressRuleSpriteColor);
};

/// The local position of each part.
class DressRulePosition : public DressRule {
public:
    std::string_view UniqueGUID() const override { return "0036872d-d86c-48ed-ae42-d82fc117f24e"; }
    void LoadRule(const DressZoneTarget& target) const override;
    void SetRule(const DressZoneTarget& target) override;
    const std::vector<Vec3>& Positions() const { return positions; }

private:
    std::vector<Vec3> positions;

    DESCRIBED(DressRulePosition);
};

/// The local rotation of each part, in degrees.
class DressRuleRotation : public DressRule {
public:
    std::string_view UniqueGUID() const override { return "eebbf337-afd7-d451-cb1f-65d15362cbdc"; }
    void LoadRule(const DressZoneTarget& target) const override;
    void SetRule(const DressZoneTarget& target) override;
    const std::vector<Vec3>& Rotations() const { return rotations; }

private:
    std::vector<Vec3> rotations;

    DESCRIBED(DressRuleRotation);
};

/// The local scale of each part.
class DressRuleScale : public DressRule {
public:
    std::string_view UniqueGUID() const override { return "b8d9e099-ea7a-d46b-bb20-d18b48ac0308"; }
    void LoadRule(const DressZoneTarget& target) const override;
    void SetRule(const DressZoneTarget& target) override;

    std::vector<Vec3> Scales;

    DESCRIBED(DressRuleScale);
};

/// The place of each renderer in the drawing order.
class DressRuleSorting : public DressRule {
public:
    std::string_view UniqueGUID() const override { return "6fa81383-534a-f467-e837-fc2475a07e67"; }
    void LoadRule(const DressZoneTarget& target) const override;
    void SetRule(const DressZoneTarget& target) override;

private:
    std::vector<std::string> layerName;
    std::vector<int> layerOrder;

    DESCRIBED(DressRuleSorting);
};

/// Where a display puts the dress. It does nothing on a character.
class DressRuleIconOffset : public DressRule {
public:
    std::string_view UniqueGUID() const override { return "a17884dd-ffe6-7431-3a85-4be4329d3b40"; }
    void LoadRule(const DressZoneTarget& target) const override;
    void SetRule(const DressZoneTarget& target) override;

    /// Set by a display around its own calls.
    bool isDisplay = false;

private:
    Vec3 offsetPosition{0};
    Vec3 offsetScale{0};
    bool hasAssign = false;

    DESCRIBED(DressRuleIconOffset);
};

/// A kind of rule that a dress may list and that changes nothing, as do Ojos and Material.
class DressMesh : public DressRule {
public:
    std::string_view UniqueGUID() const override { return "1b85c2d6-0698-3409-2ae0-76adc6e04969"; }

    DESCRIBED(DressMesh);
};

/// A kind of rule that a dress may list for the eyes, and that changes nothing.
class Ojos : public DressRule {
public:
    std::string_view UniqueGUID() const override { return "d1db37d5-ef66-54d6-3b59-083cc4b5e35c"; }

    DESCRIBED(Ojos);
};

namespace DressFramework {

/// A kind of rule that a dress may list for its material, and that changes nothing.
class Material : public DressRule {
public:
    std::string_view UniqueGUID() const override { return "98ca78ec-bea4-2419-88ae-37f4ddb62769"; }

    DESCRIBED(Material);
};

} // namespace DressFramework
} // namespace trovelle
