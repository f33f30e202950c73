-- Made by art/bake_scenes.py: the centre of each picture.
return {
    ring_inner = { x = 512, y = 340 },
    ring_middle = { x = 512, y = 340 },
    ring_outer = { x = 512, y = 340 },
}
