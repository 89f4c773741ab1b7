"""The template of the bare doll: its joints, with a sprite for each layer."""

import json
import math

from doll import rig
from pipeline import ART, CONTENT, PICTURES, Job

TEMPLATE = CONTENT / "dressing/DollRig.jsonc"
HAND_DISTANCE = 0.28
HELD_SCALE = 1.25
HIDDEN_AT_FIRST = ("Back", "HairUnderHat", *rig.EXPRESSIONS)


def jobs():
    yield Job("DollRig", [ART / "doll/rig.py", ART / "exporters/doll_rig.py"], export_template)


def export_template():
    views = [node(view, children=[joint_node(view, "Body")]) for view in rig.VIEWS]
    TEMPLATE.write_text(f"// Exported from art/doll/rig.py.\n{layout({'children': views})}\n")
    return [TEMPLATE]


def node(name, **members):
    hidden = name in HIDDEN_AT_FIRST or name.startswith("Sit")
    return {"name": name, **({"active": False} if hidden else {}), **members}


def offset(point, origin=(0, 0)):
    return [round((value - start) * rig.WORLD_PER_POV, 4) for value, start in zip(point, origin)]


def joint_node(view, name):
    joint = rig.JOINTS[name]
    children = [sprite_node(view, layer) for layer in rig.LAYERS[view] if layer.joint == name]
    children += [joint_node(view, child) for child, other in rig.JOINTS.items() if other.parent == name]
    if name.startswith("Arm"):
        children.append(hand_node(view, joint))
    position = offset(joint.on_screen(view), rig.JOINTS[joint.parent or name].on_screen(view))
    return node(name, position=position, children=children)


def order_of(view, name):
    """Even numbers, which leaves room for what the hands hold."""
    return 2 * [layer.name for layer in rig.LAYERS[view]].index(name)


def sprite_node(view, layer):
    sprite = {"sortingOrder": order_of(view, layer.name)}
    key = rig.picture_key("Body", view, layer.name)
    if (PICTURES / f"{key}.png").exists():
        sprite["picture"] = key
    return node(layer.name, SpriteRenderer=sprite)


def hand_node(view, arm):
    spread = math.copysign(math.radians(rig.ARM_SPREAD), arm.point(view)[0])
    hand = rig.rotate(view, (HAND_DISTANCE * math.sin(spread), -HAND_DISTANCE * math.cos(spread), 0))
    order = order_of(view, "TopArmNear") + 1 if view == "Front" else -1
    return node("Held", position=offset(hand), scale=HELD_SCALE, SpriteRenderer={"sortingOrder": order})


def layout(tree, depth=1):
    """JSON with one node a line."""
    if "children" not in tree:
        return json.dumps(tree)
    children = ",\n".join("  " * depth + layout(child, depth + 1) for child in tree["children"])
    return json.dumps({**tree, "children": []}).removesuffix("]}") + f"\n{children}]}}"
