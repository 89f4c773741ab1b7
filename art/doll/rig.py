"""The doll's joints and layers. Lengths are POV units, and the doll stands on the origin looking along -z."""

import math
from dataclasses import dataclass

PIXELS_PER_UNIT = 560
WORLD_PER_POV = math.sqrt(0.5)
PIXELS_PER_POV = PIXELS_PER_UNIT * WORLD_PER_POV

# The doll is seen from lower down and more squarely than furniture is, so that its face reads.
PITCH = 14
YAW = {"Front": -24, "Back": 156}
VIEWS = tuple(YAW)
HEAD_CENTRE = (0, 1.2, 0)
HEAD_RADII = (0.44, 0.385, 0.41)
ARM_SPREAD = 24
SEAT_HEIGHT = 0.31  # Of the underside of the seated doll.


def rotate(view, point):
    """A point of the doll as the camera has it: x right, y up, z away."""
    x, y, z = point
    yaw, pitch = math.radians(YAW[view]), math.radians(PITCH)
    x, z = x * math.cos(yaw) + z * math.sin(yaw), z * math.cos(yaw) - x * math.sin(yaw)
    return x, y * math.cos(pitch) + z * math.sin(pitch), z * math.cos(pitch) - y * math.sin(pitch)


@dataclass(frozen=True)
class Joint:
    """What a clip moves. `side` is -1 for the near limb (left on screen) and 1 for the far one."""

    parent: str
    at: tuple
    window: tuple  # Left, bottom, right and top of all that can hang on the joint, measured from it on screen.
    side: int = 0
    pose: str = None

    def point(self, view):
        return self.at[0] * self.side * (1 if view == "Front" else -1), self.at[1], self.at[2]

    def on_screen(self, view):
        return rotate(view, self.point(view))[:2]


def _joints():
    joints = {
        "Body": Joint(None, (0, 0, 0), None),
        "Trunk": Joint("Body", (0, 0.42, 0), (-0.7, -0.25, 0.7, 0.55)),
        "Head": Joint("Trunk", (0, 0.83, 0), (-0.85, -0.55, 0.85, 1.35)),
    }
    for side, name in ((-1, "Near"), (1, "Far")):
        joints[f"Arm{name}"] = Joint("Trunk", (0.15, 0.715, 0), (-0.28, -0.38, 0.28, 0.13), side)
        joints[f"StandLeg{name}"] = Joint("Body", (0.088, 0.39, 0), (-0.17, -0.45, 0.17, 0.13), side, "Stand")
        joints[f"SitLeg{name}"] = Joint("Body", (0.088, 0.39, 0), (-0.34, -0.32, 0.34, 0.25), side, "Sit")
    for pose in ("Stand", "Sit"):
        joints[f"{pose}Hips"] = Joint("Body", (0, 0.42, 0), (-0.45, -0.46, 0.45, 0.2), pose=pose)
    return joints


JOINTS = _joints()


@dataclass(frozen=True)
class Layer:
    """One sprite of the doll. Its name starts with the prefix of the zone that dresses it.

    `pieces` are the names that a model may declare for it; `hidden_by` is a POV object that stands in front of
    them without being drawn, and `clip` one that they are cut to.
    """

    name: str
    joint: str
    pieces: tuple = ()
    hidden_by: str = None
    clip: str = None


HEAD = "object { BareHead }"
TRUNK = "union { object { BareTrunk } object { BareNeck } }"
SCALP = "object { Ball(HeadCentre, Scalp + .03) }"
BELOW_HAT = "object { BelowHat translate HeadCentre }"
BEFORE_SHOULDERS = "union { plane { -y, -.98 } plane { z, .0 } }"
# Pieces that are built round the centre of the head.
HEAD_PIECES = ("Hair", "Updo", "Hat", "Headband", "Glasses")
EXPRESSIONS = ("EyesShut", "EyesHappy", "MouthOpen", "MouthRound", "MouthSad")


def _arm(side):
    joint = f"Arm{side}"
    return [
        Layer(f"Skin{joint}", joint, ("SkinArm",)),
        Layer(f"Top{joint}", joint, ("Sleeve",), "object { BareArm }"),
    ]


def _legs(pose):
    leg = "object { BareLeg }"
    return [
        layer
        for joint in (f"{pose}LegFar", f"{pose}LegNear")
        for layer in (
            Layer(f"Skin{joint}", joint, ("SkinLeg",)),
            Layer(f"Shoes{joint}", joint, ("Shoe",), leg),
            Layer(f"Bottom{joint}", joint, ("Leg",), leg),
        )
    ]


def _hips(pose):
    joint = f"{pose}Hips"
    thighs = "".join(f"object {{ BareLeg translate <{x}, -.04, 0> }}" for x in (-0.088, 0.088))
    body = f"union {{ {thighs} }}" if pose == "Sit" else None
    return [Layer(f"Briefs{pose}", joint, ("Briefs",), body), Layer(f"Bottom{joint}", joint, ("Hips",), body)]


def _torso():
    return [
        *_legs("Stand"),
        *_legs("Sit"),
        *_hips("Stand"),
        *_hips("Sit"),
        Layer("Vest", "Trunk", ("Vest",)),
        Layer("TopTrunk", "Trunk", ("Top",), TRUNK),
        Layer("ExtraNeck", "Trunk", ("Necklace",), "union { Bodice(.42) object { BareNeck } }"),
    ]


def _hair_and_hat(clip):
    under_hat = f"intersection {{ {BELOW_HAT} {clip} }}" if clip else BELOW_HAT
    return [
        Layer("HairFull", "Head", ("Hair", "Updo"), HEAD, clip),
        Layer("HairUnderHat", "Head", ("Hair",), HEAD, under_hat),
        Layer("Hat", "Head", ("Hat", "Headband"), SCALP),
    ]


# Each view's layers, from the back of the picture to its front.
LAYERS = {
    "Front": [
        Layer("HairBehind", "Head", ("Hair",), None, "plane { y, 1.1 }"),
        Layer("ExtraPack", "Trunk", ("Pack",)),
        *_arm("Far"),
        *_torso(),
        Layer("SkinHead", "Head", ("SkinHead",), "object { Bodice(.42) translate y * -.02 }"),
        *(Layer(name, "Head") for name in ("FaceCheeks", "FaceEyes", "FaceMouth", *EXPRESSIONS)),
        Layer("Glasses", "Head", ("Glasses",), HEAD),
        *_hair_and_hat(BEFORE_SHOULDERS),
        *_arm("Near"),
    ],
    "Back": [
        *_arm("Far"),
        *_torso(),
        *_arm("Near"),
        Layer("ExtraPack", "Trunk", ("Pack",), TRUNK),
        Layer("SkinHead", "Head", ("SkinHead",), "object { Bodice(.42) translate y * -.02 }"),
        *_hair_and_hat(None),
    ],
}


def picture_key(model, view, layer):
    return f"doll/{model}/{view}{layer}"
