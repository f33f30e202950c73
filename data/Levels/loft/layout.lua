-- Made by art/bake_scenes.py: the centre of each picture.
return {
    apple_1 = { x = 229, y = 419 },
    apple_2 = { x = 766, y = 594 },
    apple_3 = { x = 623, y = 68 },
    compass = { x = 931, y = 506 },
    gear = { x = 513, y = 525 },
    hammer = { x = 350, y = 580 },
    matchbox = { x = 827, y = 446 },
    mitten_1 = { x = 263, y = 213 },
    mitten_2 = { x = 321, y = 515 },
    oil_can = { x = 635, y = 563 },
    owl = { x = 287, y = 48 },
    spyglass = { x = 766, y = 468 },
}
