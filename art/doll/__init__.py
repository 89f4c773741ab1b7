"""The layered doll: its rig, how its layers are rendered, and how they are put together again."""
